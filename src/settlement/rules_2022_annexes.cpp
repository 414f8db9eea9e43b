// Screen rules of the year's annexes: receipt, PIT/O, the business and income annexes, ORD-ZU, the SSE
// forms, the payment slips and the other annexes of the returns.

#include "settlement/rules_2022.h"

#include "transfer/year/year_wrappers.h"

using namespace rules_2022;

namespace rules_2022_annexes {

// A block without a published identifier: named by the form's symbol and the block's name.
QString Block(const TPITFormul* Formul, const char* Name) {
    // The id is built from the form's own symbol, so the same short name, say "1", stands for a
    // different block in each form that uses it. The name is read as Latin-1, so keep these names
    // plain ASCII.
    return FieldOrderBlockID(Formul->FormulName().Symbol, QString::fromLatin1(Name));
}

bool OwnerIs36or37(const TPITFormul* Formul) {
    TPITFormul* o = Formul->OwnerFormul();
    return dynamic_cast<uRozliczenie::TPIT36*>(o) || dynamic_cast<uRozliczenie::TPIT37*>(o);
}

// The family of the owner's kind as e-filing parent symbol (empty for an owner not in the list).
QString OwnerFamily(const TPITFormul* Formul, std::initializer_list<TRyco_2022> Known) {
    TPITFormul* o = Formul->OwnerFormul();
    if (!o) return {};
    const int kind = o->FormulName().Index;
    for (TRyco_2022 k : Known)
        if (k == kind) return EFilingName(k).Family;
    return {};
}

// An annex of both persons of a joint return (PIT/D, PIT/2K), `Symbol` the first node of its analytics:
// shown by the persons' identifiers, with the taxpayer's mark of having no spouse, sent under its standard
// name.
TFormRules PersonsAnnexRules(const QString& Symbol) {
    // Symbol comes without a closing dot, because the paths below begin with one: "PITD" gives
    // "PITD.Podatnik..." and "PIT2K" gives "PIT2K.Podatnik...". A dot passed in by the caller
    // would double it, and the resulting analytics would match no box.
    TFormRules r;
    r.Caption = 'B';
    r.Filter = Boxes({".Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
                      ".Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"},
                     Symbol);
    r.PodatnikBezMalzonka =
        Symbol + QStringLiteral(".Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny");
    r.StandardSendName = true;
    return r;
}
// Such an annex of a settlement of kind 3 or 4 shows no surname of the taxpayer.
bool PersonsAnnexHidesSurname(const TPITFormul* Formul, const QString& Analytic, const QString& Symbol) {
    // The settlement kind is tested before the analytic, so on the other kinds this answers false
    // and the caller goes on to its base class. Only the taxpayer's surname is concerned; the
    // spouse's is left to the base class.
    const int k = Rodzaj(Formul);
    return (k == 3 || k == 4) &&
           Same(Analytic,
                Symbol + QStringLiteral(".Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
}
// Its blocks 1 to 3, the spouse's block 2 not on a settlement of kind 3 or 4.
void PersonsAnnexBlocks(const TPITFormul* Formul, QStringList& List) {
    // Blocks are appended in the order of the list. Kind 1 gives 1, 2, 3 and kind 3 gives 1, 3.
    // PIT/2K appends its own blocks 4 and 5 after this call, so it has to run first there.
    const int k = Rodzaj(Formul);
    List << Block(Formul, "1");
    if (k != 3 && k != 4) List << Block(Formul, "2");
    List << Block(Formul, "3");
}

} // namespace rules_2022_annexes

using namespace rules_2022_annexes;

// ---------------------------------------------------------------- UPO

class TUPO_2022 : public TRuled_2022<uRozliczenie::TUPO> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);
    // A receipt's words are the office's, read from its filing: typed ones would differ from what the file
    // gives opened anew, and one added empty is filled when its return is filed.
    bool GetIsFieldEnabled(const QString&) override { return false; }

protected:
    const TFormRules& Rules() const override;
};

// There are two ways to a receipt. In a collection that belongs to a form the receipt is an
// ordinary annex, and the list names the data interfaces of the forms that may own one. In a
// collection without an owner form it belongs to the settlement itself, and its data come from the
// settlement's own data set.
std::unique_ptr<TPITFormul> TUPO_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    if (Collection->OwnerFormul())
        return MakeAnnex<TUPO_2022>(
            Collection, Kogo,
            {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID, IDataTransferPIT38::IID,
             IDataTransferPIT39::IID, IDataTransferPIT28::IID, IDataTransferPITCFC::IID,
             IDataTransferPIT16A::IID, IDataTransferZAP3::IID, IDataTransferPITOP::IID,
             IDataTransferNIP7::IID, IDataTransferDSF1::IID, IDataTransferAPAP::IID, IDataTransferPITCSR::IID,
             IDataTransferPITRB::IID, IDataTransferPITDZ::IID});
    // Both the settlement and its data set are needed on this path. Without either there is
    // nothing to attach a receipt to, so no form is made and the caller gets a null pointer.
    TRozliczenie* r = Collection->Rozliczenie();
    if (!r || !r->CustomDataTransferSet()) return nullptr;
    // The number of receipts this person already has in the collection serves as the index of the
    // next one: with two present, index 2 is asked for. The second argument is false while the
    // settlement is being loaded and true otherwise.
    auto form =
        r->CustomDataTransferSet()->GetUPOA(Collection->GetCountKogoDanePIT(Kogo), !r->LoadingFromCalc());
    // A receipt whose data already sit in the collection is refused, so two screen forms never
    // share one set of data here. A null result from the data set ends the same way.
    if (!form || Collection->DataTransferFormExistsInCollection(form.Get())) return nullptr;
    return std::make_unique<TUPO_2022>(Collection, Kogo, form.Get());
}

const TFormRules& TUPO_2022::Rules() const {
    // The rules are built once, on the first call, and shared by all objects of the class for the
    // rest of the run; that is why a reference can be returned. The initialiser captures nothing,
    // so nothing that depends on one form, such as its owner, its person or its values, can go in.
    // Such cases belong in the virtual methods. The inner r is a separate local that is returned
    // into the static one. The other Rules methods below work the same way.
    static const TFormRules r = [] {
        TFormRules r;
        r.Caption = 'C';
        r.AllIgnoreUpper = true;
        // Keys put straight into the Align table are turned to upper case by hand, as everywhere
        // in this file. A key added in mixed case would differ from the rest of the table.
        for (const char* a : {"UPOA.NazwaPodmiotu", "UPOA.IDDokumentu", "UPOA.DataDokumentu",
                              "UPOA.SkrotDokumentu_przedPodpisem", "UPOA.SkrotDokumentu_zPodpisem",
                              "UPOA.StrukturaLogiczna", "UPOA.NrIdentPodmiotu1", "UPOA.NrIdentPodmiotu2",
                              "UPOA.UrzadSkarbowy", "UPOA.DataWystawieniaUPO", "UPOA.ImieNazwiskoPodatnika",
                              "UPOA.SymbolZeznania", "UPOA.OkresZeznania"})
            r.Align.insert(QString::fromLatin1(a).toUpper(), ftaCenter);
        return r;
    }();
    return r;
}

// ---------------------------------------------------------------- PIT/O

class TPITO_2022 : public TRuled_2022<uRozliczenie::TPITO> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    QString GetCaption() const override;
    bool SubFieldsIsVisible(const QString& Analytic) override;
    bool GetFilterSlownikValue(const QString& Analytic, const QString& Value) override;
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override;
    void GetFieldsOrderList(QStringList& List) override;
    int NrZalacznika();
    bool OneColumn() const;
    bool IsS() const;
};

namespace rules_2022_annexes {
// The middle part of the amount analytics: "Rehabilitacyjne" becomes
// "PITO.Podatnik.PITO_Rehabilitacyjne.Kwota" and the same under Malzonek. SubFieldsIsVisible
// builds its set of totals from this list, so a relief left out here would not be tied to the
// first sheet. The spelling must follow the analytics exactly, since that set is compared with
// letter case. The grand totals of deductions are not in the list.
const char* const cPITOUlgi[] = {"DarowiznaLimitowanaPozytekPubliczny",
                                 "DarowiznaLimitowanaKultReligijny",
                                 "DarowiznaLimitowanaKrwiodawstwo",
                                 "DarowiznaLimitowanaKsztalcenieZawodowe",
                                 "DarowiznaLimitowanaOdbudowPalacKamienic",
                                 "DarowiznaLimitowanaPrzeciwCOVID19",
                                 "DarowiznaLimitowanaTabletLaptop",
                                 "DarowiznaOdrebneUstawy",
                                 "Rehabilitacyjne",
                                 "ZwrotSwiadczen",
                                 "UlgaInternetowa",
                                 "Termomodernizacja",
                                 "WplatyNaIKZE",
                                 "SkladkiCzlonkowskieZwiazkiZawodowe",
                                 "UlgaNaZabytki",
                                 "WydatkiNaNabycieObjecieUdzialowAkcji",
                                 "InneUlgiOdDochodu",
                                 "UlgaZaWyszkolenieUczniow",
                                 "SkladkiZUSAktywiz",
                                 "UlgaNaDzieci",
                                 "UlgaArt27g",
                                 "InneUlgiOdPodatku"};
} // namespace rules_2022_annexes

std::unique_ptr<TPITFormul> TPITO_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITO_2022>(
        Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT28::IID, IDataTransferPIT36L::IID});
}

const TFormRules& TPITO_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        // The filter takes the identifiers of both persons and the PESEL boxes of the eight child
        // rows, the same eight rows that GetFieldsOrderList lays out.
        r.Filter =
            Boxes({"PITO.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
                   "PITO.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"}) +
            Rows(QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].PITO_PESELDziecka.Tekst"), 1, 8);
        // Seven rows, matching the seven donation rows in GetFieldsOrderList. If the form gains a
        // row, both places have to change together.
        r.LstRows(
            QStringLiteral("PITO.PITO_InformacjaOObdarowanymIDarowiznie[%1].PITO_KrajObdarowanego.Tekst"), 1,
            7, ltKraj);
        r.PodatnikBezMalzonka =
            QStringLiteral("PITO.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny");
        return r;
    }();
    return r;
}

// Returns 0 when there is no data form, no such item or an empty value. The callers treat that 0
// in two ways: SubFieldsIsVisible asks for exactly 1, so an unnumbered sheet shows no totals,
// while GetFieldsOrderList asks for more than 1, so the same sheet is still laid out as a first
// one.
int TPITO_2022::NrZalacznika() {
    // The empty pointer in the second arm gives both arms of the conditional one type, and lets
    // the line below handle a missing form and a missing item with a single test.
    auto item = DataTransferForm()
                    ? DataTransferForm()->FindItemByAnalytic(QStringLiteral("PITO.PITO_NrZalacznika.Liczba"))
                    : TIntfPtr<IDataTransferItem>();
    return item && !item->GetIsEmpty() ? item->GetAsInt() : 0;
}

// Tells whether the sheet has only the taxpayer's column. That holds under PIT-28 and PIT-36L, and
// under PIT-36 and PIT-37 when the owner is taxed individually or as a single parent. Joint
// taxation, or no box ticked yet, leaves two columns, and so does a missing owner.
// GetFieldsOrderList drops the blocks starting with "M/" when this is true.
bool TPITO_2022::OneColumn() const {
    TPITFormul* o = OwnerFormul();
    if (!o) return false;
    if (dynamic_cast<uRozliczenie::TPIT28*>(o) || dynamic_cast<uRozliczenie::TPIT36L*>(o)) return true;
    if (dynamic_cast<uRozliczenie::TPIT36*>(o)) {
        // The S version of PIT-36 has one column whatever is ticked, so it is settled before the
        // boxes for the way of taxation are read.
        if (o->DataTransferForm() && o->DataTransferForm()->GetSTypeFormul()) return true;
        return Ticked(o->DataTransferForm(),
                      QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                     "OpodatkowIndywidualne.Logiczny")) ||
               Ticked(o->DataTransferForm(),
                      QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                     "OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"));
    }
    // The same two boxes as for PIT-36, but under another root: PIT-36 keeps them below
    // "rPIT36.PIT36." and PIT-37 below "PIT37.". Using one root for both would leave one of the
    // forms reading a box it does not have.
    if (dynamic_cast<uRozliczenie::TPIT37*>(o))
        return Ticked(o->DataTransferForm(),
                      QStringLiteral(
                          "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny")) ||
               Ticked(o->DataTransferForm(), QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                                            "OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"));
    return false;
}

// The S mark is read from the annex's own data, not from the owner's; the owner only has to exist
// and have data. Without an owner the annex therefore counts as an ordinary one, whatever its own
// data say.
bool TPITO_2022::IsS() const {
    return OwnerFormul() && OwnerFormul()->DataTransferForm() && DataTransferForm() &&
           DataTransferForm()->GetSTypeFormul();
}

// Under PIT-28 and PIT-36L both kind 3 and kind 4 add the person to the caption. Under other
// owners kind 3 adds "wspólny", the annex being shared, and only kind 4 adds the person. The
// remaining kinds keep the bare caption. The result also goes into the send record, so a change
// here alters the caption there.
QString TPITO_2022::GetCaption() const {
    const int k = Rodzaj(this);
    TPITFormul* o = OwnerFormul();
    const QString c = FormulName().Caption;
    if (dynamic_cast<uRozliczenie::TPIT28*>(o) || dynamic_cast<uRozliczenie::TPIT36L*>(o))
        return k == 3 || k == 4 ? c + u' ' + KogoToText(Kogo()) : c;
    if (k == 3) return c + QStringLiteral(" wspólny");
    if (k == 4) return c + u' ' + KogoToText(Kogo());
    return c;
}

bool TPITO_2022::GetFilterSlownikValue(const QString& Analytic, const QString& Value) {
    static const TBoxSet children =
        Rows(QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[%1].PITO_PESELDziecka.Tekst"), 1, 6);
    if (In(children, Analytic)) return NotNIP(Value);
    return TRuled_2022::GetFilterSlownikValue(Analytic, Value);
}

// The parent symbol depends on the owner, and under PIT-28 it is empty on purpose: that branch
// exists to keep PIT-28 apart from an unknown owner. An owner outside the four kinds, or none,
// returns at once and leaves Record as the caller passed it.
void TPITO_2022::DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) {
    TPITFormul* o = OwnerFormul();
    QString parent;
    if (dynamic_cast<TPIT28_2022*>(o))
        parent.clear();
    else if (dynamic_cast<TPIT36_2022*>(o))
        parent = QStringLiteral("PIT36");
    else if (dynamic_cast<TPIT37_2022*>(o))
        parent = QStringLiteral("PIT37");
    else if (dynamic_cast<TPIT36L_2022*>(o))
        parent = QStringLiteral("PIT36L");
    else
        return;
    // The symbol and the alias family are written out here instead of being taken from the form's
    // name, so a new edition of the annex needs this line changed, together with "PO_27" in
    // GetFieldsOrderList.
    Record.Symbol = QStringLiteral("PITO_27");
    Record.Caption = GetCaption();
    Record.Alias = GetAliasByPITSymbol(QStringLiteral("PITO"), parent, false);
}

bool TPITO_2022::SubFieldsIsVisible(const QString& Analytic) {
    // Compared exactly, letter case counts.
    static const QSet<QString> children = [] {
        // Two persons by eight children give 16 analytics, from
        // "PITO.Podatnik.PITO_DaneIdentyfikacyjneDziecka[1]..." to
        // "PITO.Malzonek.PITO_DaneIdentyfikacyjneDziecka[8]...". Building them once saves
        // composing strings on each question about a field.
        QSet<QString> s;
        for (const char* who : {"Podatnik", "Malzonek"})
            for (int n = 1; n <= 8; ++n)
                s.insert(QStringLiteral(
                             "PITO.%1.PITO_DaneIdentyfikacyjneDziecka[%2].PITO_OdliczeniePITOsobaFizyczna."
                             "PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota")
                             .arg(QLatin1String(who))
                             .arg(n));
        return s;
    }();
    // The 22 reliefs for two persons make 44 amounts; with the two descriptions of other reliefs
    // the set holds 46 analytics. They are the fields that appear on the first sheet only.
    static const QSet<QString> totals = [] {
        QSet<QString> s;
        for (const char* who : {"Podatnik", "Malzonek"})
            for (const char* u : cPITOUlgi)
                s.insert(QStringLiteral("PITO.%1.PITO_%2.Kwota").arg(QLatin1String(who), QLatin1String(u)));
        s.insert(QStringLiteral("PITO.PITO_InneUlgiOdDochodu_opis.Tekst"));
        s.insert(QStringLiteral("PITO.PITO_InneUlgiOdPodatku_opis.Tekst"));
        return s;
    }();
    const int k = Rodzaj(this);
    // The child relief amounts are shown on kinds 1 and 2 and hidden on every other kind except 4.
    // On kind 4 they are shown under PIT-36 or PIT-37, and only while no PIT-36 or PIT-37 of the
    // other person has a PIT/O. For example, if both spouses' PIT-37 have a PIT/O the amounts are
    // hidden on both; once one spouse's PIT/O is removed they show on the other's.
    if (children.contains(Analytic)) {
        if (k == 1 || k == 2) return true;
        if (k != 4) return false;
        TPITFormul* o = OwnerFormul();
        if (!dynamic_cast<TPIT36_2022*>(o) && !dynamic_cast<TPIT37_2022*>(o)) return false;
        TRozliczenie* r = Rozliczenie();
        // With no settlement there are no other returns to look through, so nothing can stand
        // against showing the amounts.
        if (!r) return true;
        for (TPITFormul* f : r->AllPITFormulList()) {
            // Comparing persons, not forms, passes over the owner itself and any other return of
            // the same person, so a taxpayer's own PIT/O never hides these amounts.
            if (f->Kogo() == o->Kogo()) continue;
            if (!dynamic_cast<TPIT36_2022*>(f) && !dynamic_cast<TPIT37_2022*>(f)) continue;
            // A return may have no PIT/O collection or an empty one. Neither counts as having the
            // annex, so both the pointer and the count are tested.
            TFormulCollection* c = CollectionOfKind(f, PITO);
            if (c && c->Count() > 0) return false;
        }
        return true;
    }
    // Totals belong to sheet 1. On sheet 2, on later ones and on a sheet without a number they are
    // hidden, although their analytics exist in the data there too.
    if (totals.contains(Analytic)) return NrZalacznika() == 1;
    // On top of the first-sheet rule, the taxpayer's surname is hidden on kinds 3 and 4. The
    // spouse's surname below follows the first-sheet rule alone.
    if (Same(Analytic, QStringLiteral("PITO.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")))
        return k != 3 && k != 4 && NrZalacznika() == 1;
    if (Same(Analytic, QStringLiteral("PITO.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")))
        return NrZalacznika() == 1;
    return TRuled_2022::SubFieldsIsVisible(Analytic);
}

// Builds the layout in three runs: the heading with the reliefs, the donation rows, and the child
// rows. A further sheet keeps "ident" and "nrzal" from the first run and then goes straight to the
// rows. The owner decides which blocks exist, the S mark removes some more, and the one-column
// flag removes the spouse's. The order of the calls is the order of the blocks, so a new relief
// has to go in at its place on the form.
void TPITO_2022::GetFieldsOrderList(QStringList& List) {
    // Only 2 and above counts as a further sheet. A missing number reads as 0 and gives the full
    // first sheet, so a newly added annex is not left without its reliefs.
    const bool further = NrZalacznika() > 1;
    const bool one = OneColumn(), s = IsS();
    TPITFormul* o = OwnerFormul();
    const bool o28 = dynamic_cast<uRozliczenie::TPIT28*>(o) != nullptr;
    const bool o36 = dynamic_cast<uRozliczenie::TPIT36*>(o) != nullptr;
    const bool o36L = dynamic_cast<uRozliczenie::TPIT36L*>(o) != nullptr;
    const int k = Rodzaj(this);
    auto add = [&](const QString& name) { List << FieldOrderBlockID(QStringLiteral("PO_27"), name); };
    // Appends the taxpayer's block and, with two columns, the spouse's right after it:
    // "Termomodernizacja" gives "P/Termomodernizacja" and then "M/Termomodernizacja". Blocks whose
    // two halves are named or chosen differently are added one by one below.
    auto pair = [&](const char* relief) {
        add(QStringLiteral("P/") + QLatin1String(relief));
        if (!one) add(QStringLiteral("M/") + QLatin1String(relief));
    };
    add(QStringLiteral("ident"));
    if (!further) add(QStringLiteral("rok"));
    add(QStringLiteral("nrzal"));
    if (!further) {
        add(QStringLiteral("P/nazwisko"));
        // The mark of having no spouse has a block of its own, which is left out on kinds 3 and 4.
        if (k != 3 && k != 4) add(QStringLiteral("P/bezmalzonka"));
        add(QStringLiteral("P/dane"));
        // With one column the spouse's part does not vanish: another block, "M/niewypelniam",
        // takes the place of "M/dane".
        add(one ? QStringLiteral("M/niewypelniam") : QStringLiteral("M/dane"));
        // Two conditions cut the reliefs independently of each other. The S mark removes some, a
        // PIT-36L owner removes some, and this group is dropped by either. Under PIT-36L without
        // S, for example, the list starts with DarowiznaLimitowanaKsztalcenieZawodowe; under
        // PIT-36L with S it starts with DarowiznaLimitowanaPrzeciwCOVID19.
        if (!s && !o36L) {
            pair("DarowiznaLimitowanaPozytekPubliczny");
            pair("DarowiznaLimitowanaKultReligijny");
            pair("DarowiznaLimitowanaKrwiodawstwo");
        }
        if (!s) pair("DarowiznaLimitowanaKsztalcenieZawodowe");
        if (!o36L) pair("DarowiznaLimitowanaOdbudowPalacKamienic");
        pair("DarowiznaLimitowanaPrzeciwCOVID19");
        pair("DarowiznaLimitowanaTabletLaptop");
        if (!o36L) pair("DarowiznaOdrebneUstawy");
        if (!s && !o36L) {
            pair("Rehabilitacyjne");
            pair("ZwrotSwiadczen");
            pair("UlgaInternetowa");
        }
        pair("Termomodernizacja");
        if (!s) pair("WplatyNaIKZE");
        if (!o36L) pair("SkladkiCzlonkowskieZwiazkiZawodowe");
        pair("UlgaNaZabytki");
        if (!o28) pair("WydatkiNaNabycieObjecieUdzialowAkcji");
        // The description of other reliefs takes the persons' own blocks first and then a common
        // one without a prefix, which is present with one column as well.
        add(QStringLiteral("P/opisInneUlgiOdDochodu"));
        if (!one) add(QStringLiteral("M/opisInneUlgiOdDochodu"));
        add(QStringLiteral("opisInneUlgiOdDochodu"));
        pair("InneUlgiOdDochodu");
        pair("RazemOdliczeniaOdDochodu");
        // A PIT-36L owner has none of the reliefs from tax in this group. The child relief inside
        // it is narrower still: it is also missing under PIT-28 and under the S version of PIT-36,
        // but stays under PIT-37.
        if (!o36L) {
            pair("UlgaZaWyszkolenieUczniow");
            pair("SkladkiZUSAktywiz");
            if (!o28 && !(o36 && s)) {
                add(QStringLiteral("P/UlgaNaDzieci"));
                if (!one) add(QStringLiteral("M/UlgaNaDzieci"));
            }
        }
        // The art. 27g part is put together from pieces by owner. Under an ordinary PIT-36 it has
        // metoda, skladki, przedLimitem, zrodla and the amount; under PIT-37 without S it has
        // metoda, skladki and the amount. The spouse's half is a single block, in a variant of its
        // own under PIT-36, which is why pair cannot be used here.
        add(QStringLiteral("P/Art27g/metoda"));
        if (!s) add(QStringLiteral("P/Art27g/skladki"));
        if (o36 || o36L) add(QStringLiteral("P/Art27g/przedLimitem"));
        if (o36 && !s) add(QStringLiteral("P/Art27g/zrodla"));
        add(QStringLiteral("P/Art27g"));
        if (!one) add(o36 ? QStringLiteral("M/Art27g36") : QStringLiteral("M/Art27g"));
        add(QStringLiteral("P/opisInneUlgiOdPodatku"));
        if (!one) add(QStringLiteral("M/opisInneUlgiOdPodatku"));
        pair("InneUlgiOdPodatku");
        pair("RazemOdliczeniaOdPodatku");
    }
    // The S version under PIT-36L has neither donation rows nor child rows. A further sheet of it
    // therefore consists of "ident" and "nrzal" alone.
    if (o36L && s) return;
    for (int n = 1; n <= 7; ++n) {
        // A donation row has the recipient, the amounts by kind, the taxpayer's sum and, with two
        // columns, the spouse's block. Only the middle part varies: one block "limitowane3" under
        // PIT-36L, nothing on the S version, and "limitowane7" with "odrebne" otherwise. An
        // ordinary joint PIT-37 thus gets 5 blocks a row, 35 for the seven rows.
        const QString row = QStringLiteral("darowizna[%1]/").arg(n);
        add(row + QStringLiteral("obdarowany"));
        if (o36L)
            add(row + QStringLiteral("P/limitowane3"));
        else if (!s) {
            add(row + QStringLiteral("P/limitowane7"));
            add(row + QStringLiteral("P/odrebne"));
        }
        add(row + QStringLiteral("P/razem"));
        if (!one) add(row + QStringLiteral("M"));
    }
    // The S version ends with the donations and has no child rows.
    if (s) return;
    for (int n = 1; n <= 8; ++n) {
        const QString row = QStringLiteral("dziecko[%1]/").arg(n);
        add(row + QStringLiteral("dane"));
        // Under PIT-28 and PIT-36L a child row keeps its data and the "4plus" block but loses the
        // months and the deduction. Under the other owners a row has 4 blocks with one column and
        // 7 with two, so the eight rows add 32 or 56.
        if (!o28 && !o36L) {
            add(row + QStringLiteral("P/miesiace"));
            if (!one) add(row + QStringLiteral("M/miesiace"));
            add(row + QStringLiteral("P/odliczenie"));
            if (!one) add(row + QStringLiteral("M/odliczenie"));
        }
        add(row + QStringLiteral("P/4plus"));
        if (!one) add(row + QStringLiteral("M/4plus"));
    }
}

// ---------------------------------------------------------------- business and income annexes

class TPITB_2022 : public TRuled_2022<uRozliczenie::TPITB> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
};
std::unique_ptr<TPITFormul> TPITB_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITB_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID});
}
const TFormRules& TPITB_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter =
            Boxes({"PITB.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"}) +
            Rows(QStringLiteral(
                     "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%1].PITB_NIPSP.Tekst"),
                 1, 2);
        // The country boxes are collected first and registered in one loop afterwards, so the list
        // and the dictionary can never cover different boxes. The own business gives 6 nodes with
        // 2 boxes, 12 in all; the two partnerships give 6 nodes with 4 boxes each, 48. Together
        // that makes 60.
        QStringList countries;
        const QString dg = QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.");
        for (const QString& node :
             {QStringLiteral("PITB_PrzychDG."), QStringLiteral("PITB_ZagranicaDG[1]."),
              QStringLiteral("PITB_ZagranicaDG[2]."), QStringLiteral("PITB_ZagranicaDG[3]."),
              QStringLiteral("PITB_ZagranicaDG[4]."), QStringLiteral("PITB_ZagranicaDG[5].")})
            countries << dg + node + QStringLiteral("PITB_ppZagrKraj.Tekst")
                      << dg + node + QStringLiteral("PITB_ppZagrKraj_koszty.Tekst");
        for (int m = 1; m <= 2; ++m) {
            const QString sp =
                QStringLiteral("PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%1].").arg(m);
            QStringList nodes{QStringLiteral("PITB_PrzychPodatnika.")};
            for (int n = 1; n <= 5; ++n)
                nodes << QStringLiteral("PITB_ZagranicaSPiPodatn[%1].").arg(n);
            // The four endings are appended to one stem. With m = 1, the node for n = 3 and "_SP"
            // the box is
            // "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[1].PITB_ZagranicaSPiPodatn[3].PITB_ppZagrPrzychIKosztPodatnikaKraj_SP.Tekst".
            // The empty ending is the plain box and must stay in the list.
            for (const QString& node : nodes)
                for (const char* suffix : {"", "_SP", "_koszty", "_kosztySP"})
                    countries << sp + node + QStringLiteral("PITB_ppZagrPrzychIKosztPodatnikaKraj") +
                                     QLatin1String(suffix) + QStringLiteral(".Tekst");
        }
        // Each country box gets both a fixed list, which leaves Poland out, and the dictionary
        // "Kraje". The two tables need the same upper-case key.
        for (const QString& c : countries) {
            r.Lists.insert(c.toUpper(), ltKrajWithoutPolska);
            r.CustomSlownik.insert(c.toUpper(), QStringLiteral("Kraje"));
        }
        r.NotMovable = Boxes({"NumerID.Tekst", "Nazwisko.Tekst", "Imie.Tekst", "DataUr.Data"},
                             QStringLiteral("PITB.DaneIdentyfikacyjneOsobyFizycznej."));
        // Annexes sent under their standard name only set this flag. Those whose record depends on
        // the owner override DoGetFormulSendNameRecord instead, as PIT/O, PIT/ZG and ORD-ZU do.
        r.StandardSendName = true;
        return r;
    }();
    return r;
}
// Under the N versions of PIT-36 and PIT-36L blocks 2, 4 and 6 are replaced by their "zw"
// variants, the numbering staying the same. Block 8 comes only on the person's last PIT/B. With
// three of them for one person, the first two run 1 to 7 and then 9, and the third has 1 to 9.
void TPITB_2022::GetFieldsOrderList(QStringList& List) {
    TPITFormul* o = OwnerFormul();
    const bool plain = dynamic_cast<TPIT36N_2022*>(o) || dynamic_cast<TPIT36LN_2022*>(o);
    List << Block(this, "1") << Block(this, plain ? "2zw" : "2") << Block(this, "3")
         << Block(this, plain ? "4zw" : "4") << Block(this, "5") << Block(this, plain ? "6zw" : "6")
         << Block(this, "7");
    if (LastOfPerson(this)) List << Block(this, "8");
    List << Block(this, "9");
}

class TPITBR_2022 : public TRuled_2022<uRozliczenie::TPITBR> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
};
std::unique_ptr<TPITFormul> TPITBR_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITBR_2022>(Collection, Kogo, {IDataTransferPIT36L::IID, IDataTransferPITSkala::IID});
}
const TFormRules& TPITBR_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter = Boxes({"PITBR.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
                          "PITBR.PITBR_DaneSpolka.PITBR_IdPodatkNIP.Tekst"});
        // Address takes the common start of the address boxes, closing dot included, and is called
        // for each of the three research units.
        for (int n = 1; n <= 3; ++n)
            r.Address(
                QStringLiteral("PITBR.PITBR_DaneJednostkiNaukowej[%1].PITBR_AdresSiedzibyJednostkiNaukowej.")
                    .arg(n));
        r.StandardSendName = true;
        return r;
    }();
    return r;
}
// The whole group 2 belongs to the person's first PIT/BR; later ones have just blocks 1 and 3.
// Within the group the answer about the status picks the blocks: "Nie" drops 2b and 2d, "Tak"
// drops 2f. While neither is ticked nothing is dropped, so the user sees 2a to 2f until the
// question is answered.
void TPITBR_2022::GetFieldsOrderList(QStringList& List) {
    List << Block(this, "1");
    if (FirstOfPerson(this)) {
        const bool nie =
            Ticked(DataTransferForm(), QStringLiteral("PITBR.PITBR_PodatPosiadStatusCBR.Nie.Logiczny"));
        const bool tak =
            Ticked(DataTransferForm(), QStringLiteral("PITBR.PITBR_PodatPosiadStatusCBR.Tak.Logiczny"));
        List << Block(this, "2a");
        if (!nie) List << Block(this, "2b");
        List << Block(this, "2c");
        if (!nie) List << Block(this, "2d");
        List << Block(this, "2e");
        if (!tak) List << Block(this, "2f");
    }
    List << Block(this, "3");
}

class TPITZ_2022 : public TRuled_2022<uRozliczenie::TPITZ> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
};
std::unique_ptr<TPITFormul> TPITZ_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITZ_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID});
}
const TFormRules& TPITZ_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter = Boxes({"PITZ.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"});
        r.StandardSendName = true;
        return r;
    }();
    return r;
}
// Block 2 is missing under PIT-36S and under every version of PIT-36L. The PIT-36L test uses the
// general class and so covers all its versions, while for PIT-36 only the S class is named.
void TPITZ_2022::GetFieldsOrderList(QStringList& List) {
    TPITFormul* o = OwnerFormul();
    List << Block(this, "1");
    if (!dynamic_cast<TPIT36S_2022*>(o) && !dynamic_cast<uRozliczenie::TPIT36L*>(o)) List << Block(this, "2");
    List << Block(this, "3");
}

class TPITZG_2022 : public TRuled_2022<uRozliczenie::TPITZG> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override;
};
std::unique_ptr<TPITFormul> TPITZG_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITZG_2022>(Collection, Kogo,
                                  {IDataTransferPIT36L::IID, IDataTransferPIT38::IID, IDataTransferPIT39::IID,
                                   IDataTransferPITSkala::IID});
}
const TFormRules& TPITZG_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.Filter = Boxes({"PITZG.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"});
        // The country is held twice, as a name and as a code, in two boxes with two parallel
        // lists. Both lists leave Poland out, and they should be changed together.
        r.Lst({"PITZG.PITZG_Panstwo.Tekst"}, ltKrajWydaniaISOMfWithoutPolska);
        r.Lst({"PITZG.PITZG_KodKraju.Tekst"}, ltKodKrajuWydaniaISOMfWithoutPolska);
        r.TreeDescription = QStringLiteral("PITZG.PITZG_Panstwo.Tekst");
        return r;
    }();
    return r;
}
// Unlike PIT/O and ORD-ZU, an owner outside this chain does not stop the method: the record is
// still filled, with an empty parent symbol.
void TPITZG_2022::DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) {
    TPITFormul* o = OwnerFormul();
    QString parent;
    if (dynamic_cast<TPIT36_2022*>(o))
        parent = QStringLiteral("PIT36");
    else if (dynamic_cast<TPIT36L_2022*>(o))
        parent = QStringLiteral("PIT36L");
    else if (dynamic_cast<TPIT38_2022*>(o))
        parent = QStringLiteral("PIT38");
    else if (dynamic_cast<TPIT39_2022*>(o))
        parent = QStringLiteral("PIT39");
    StandardSendName(this, Record, parent);
}
// The owner's kind selects one of four families of blocks after the common block 1; an owner of
// another kind gets block 1 alone. PIT-36 and PIT-37 share the "A/" family. Its S version keeps
// only dzialalnosc, dzialalnoscPodatek and razem, which makes 4 blocks with block 1 against 8 in
// the full layout.
void TPITZG_2022::GetFieldsOrderList(QStringList& List) {
    TPITFormul* o = OwnerFormul();
    List << Block(this, "1");
    if (dynamic_cast<uRozliczenie::TPIT36*>(o) || dynamic_cast<uRozliczenie::TPIT37*>(o)) {
        // The S mark counts only under PIT-36. Under PIT-37 the full family is listed without
        // asking for it.
        const bool s = dynamic_cast<uRozliczenie::TPIT36*>(o) && OwnerIsS(this);
        if (!s) List << Block(this, "A/spolki");
        List << Block(this, "A/dzialalnosc");
        if (!s) List << Block(this, "A/dzialalnoscZw");
        List << Block(this, "A/dzialalnoscPodatek");
        if (!s) List << Block(this, "A/dzialalnoscPodatekZw");
        if (!s) List << Block(this, "A/osobiste");
        List << Block(this, "A/razem");
    } else if (dynamic_cast<uRozliczenie::TPIT36L*>(o)) {
        // The S version of PIT-36L is recognised by its class. It drops the two "Zw" blocks and
        // keeps przychod and podatek.
        const bool ls = dynamic_cast<TPIT36LS_2022*>(o) != nullptr;
        List << Block(this, "L/przychod");
        if (!ls) List << Block(this, "L/przychodZw");
        List << Block(this, "L/podatek");
        if (!ls) List << Block(this, "L/podatekZw");
    } else if (dynamic_cast<uRozliczenie::TPIT38*>(o)) {
        List << Block(this, "38");
    } else if (dynamic_cast<uRozliczenie::TPIT39*>(o)) {
        List << Block(this, "39");
    }
}

class TPITDS_2022 : public TRuled_2022<uRozliczenie::TPITDS> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;
};
std::unique_ptr<TPITFormul> TPITDS_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITDS_2022>(Collection, Kogo, {IDataTransferPIT36L::IID, IDataTransferPITSkala::IID});
}
const TFormRules& TPITDS_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter = Boxes({"PITDS.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"});
        // The two tables, for the individual and for the common or company numbers, have three
        // rows each and draw on the same list of numbers.
        r.LstRows(QStringLiteral("PITDS.PITDS_DaneDotyczaceDSPRIndywid[%1].PITDS_NrDSPRIndywid.Tekst"), 1, 3,
                  ltNumerWyboruDSPR);
        r.LstRows(QStringLiteral("PITDS.PITDS_DaneDotyczaceDSPRWspolLubSp[%1].PITDS_NrDSPRWspolLubSp.Tekst"),
                  1, 3, ltNumerWyboruDSPR);
        // A form whose layout never changes names its blocks in the rules and does not override
        // GetFieldsOrderList. The symbol is written out because the rules are built without access
        // to a form object, so FormulName cannot be asked here.
        r.Blocks << FieldOrderBlockID(QStringLiteral("PDS_6"), QStringLiteral("1"));
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

class TPITM_2022 : public TRuled_2022<uRozliczenie::TPITM> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;
};
std::unique_ptr<TPITFormul> TPITM_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITM_2022>(Collection, Kogo, {IDataTransferPITSkala::IID});
}
const TFormRules& TPITM_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.Filter = Boxes({"PITM.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"});
        r.Blocks << FieldOrderBlockID(QStringLiteral("PM_9"), QStringLiteral("1"));
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

class TPITD_2022 : public TRuled_2022<uRozliczenie::TPITD> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
    bool SubFieldsIsVisible(const QString& Analytic) override;
};
std::unique_ptr<TPITFormul> TPITD_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITD_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT28::IID},
                                 prSameOnly);
}
const TFormRules& TPITD_2022::Rules() const {
    // The rules are made once from the root "PITD" and then shared. The same root has to be passed
    // to PersonsAnnexHidesSurname below, or the surname would be compared with another form's box.
    static const TFormRules r = PersonsAnnexRules(QStringLiteral("PITD"));
    return r;
}
bool TPITD_2022::SubFieldsIsVisible(const QString& Analytic) {
    if (PersonsAnnexHidesSurname(this, Analytic, QStringLiteral("PITD"))) return false;
    return TRuled_2022::SubFieldsIsVisible(Analytic);
}
void TPITD_2022::GetFieldsOrderList(QStringList& List) {
    PersonsAnnexBlocks(this, List);
}

class TPIT2K_2022 : public TRuled_2022<uRozliczenie::TPIT2K> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
    bool SubFieldsIsVisible(const QString& Analytic) override;
};
std::unique_ptr<TPITFormul> TPIT2K_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPIT2K_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT28::IID},
                                  prSameOnly);
}
const TFormRules& TPIT2K_2022::Rules() const {
    static const TFormRules r = PersonsAnnexRules(QStringLiteral("PIT2K"));
    return r;
}
bool TPIT2K_2022::SubFieldsIsVisible(const QString& Analytic) {
    if (PersonsAnnexHidesSurname(this, Analytic, QStringLiteral("PIT2K"))) return false;
    return TRuled_2022::SubFieldsIsVisible(Analytic);
}
// Block 4 is left out when the owner is taxed jointly with a deceased spouse. The owner's class is
// tested before its box, since PIT-36 and PIT-37 keep that box under different roots. An ordinary
// settlement of kind 1 gives 1, 2, 3, 4, 5; kind 3 with a deceased spouse gives 1, 3, 5.
void TPIT2K_2022::GetFieldsOrderList(QStringList& List) {
    TPITFormul* o = OwnerFormul();
    PersonsAnnexBlocks(this, List);
    const bool zmarly =
        (dynamic_cast<uRozliczenie::TPIT36*>(o) &&
         OwnerTicked(this, QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                          "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"))) ||
        (dynamic_cast<uRozliczenie::TPIT37*>(o) &&
         OwnerTicked(this, QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                          "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny")));
    if (!zmarly) List << Block(this, "4");
    List << Block(this, "5");
}

class TPIT28B_2022 : public TRuled_2022<uRozliczenie::TPIT28B> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
};
std::unique_ptr<TPITFormul> TPIT28B_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPIT28B_2022>(Collection, Kogo, {IDataTransferPIT28::IID});
}
// The even blocks hold only the second summands of a rate, which the PIT-28S version does not print.
void TPIT28B_2022::GetFieldsOrderList(QStringList& List) {
    // The version is read from the owner's data, not from its class. If there is no owner, or its
    // data do not offer the PIT-28 interface, the full layout is used. That has 91 blocks, and the
    // S version keeps the 46 with odd numbers.
    TPITFormul* o = OwnerFormul();
    const auto owner =
        o ? Supports<IDataTransferPIT28>(o->DataTransferForm()) : TIntfPtr<IDataTransferPIT28>();
    const bool s = owner && owner->GetCzymJestem() == cjPIT28_PIT28S;
    for (int n = 1; n <= 91; ++n)
        if (!s || n % 2 == 1) List << FieldOrderBlockID(FormulName().Symbol, QString::number(n));
}
const TFormRules& TPIT28B_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter =
            Boxes({"PIT28B.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"}) +
            Rows(
                QStringLiteral(
                    "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[%1].PIT28B_NIPSP.Tekst"),
                1, 2);
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

class TPITWZR_2022 : public TRuled_2022<uRozliczenie::TPITWZR> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
};
std::unique_ptr<TPITFormul> TPITWZR_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITWZR_2022>(Collection, Kogo, {IDataTransferPIT28::IID});
}
const TFormRules& TPITWZR_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.Filter = Boxes({"PITWZR.DaneIdentOsFiz.IdPESELLubNIP.Tekst"});
        // These analytics bypass Boxes and Rows, because the suffix occurs twice in them, so they
        // are put in upper case by hand. The first arg call fills every %1 with the suffix and the
        // second puts the row into %2: "SPRZ" and 2 give
        // "PITWZR.PITWZR_DaneWierzycielUregSPRZ[2].PITWZR_IdPESELLubNIPWierzycielaUregSPRZ.Tekst"
        // before upper-casing. Swapping the two calls would exchange suffix and row. Two suffixes,
        // two rows and four boxes add 16 entries to the taxpayer's own identifier.
        for (const char* sfx : {"", "SPRZ"})
            for (int n = 1; n <= 2; ++n) {
                const QString s = QLatin1String(sfx);
                r.Filter.insert(QStringLiteral("PITWZR.PITWZR_DaneDluznikIWierzytelNieUreg%1[%2].PITWZR_"
                                               "IdPESELLubNIPDluznikNieUreg%1.Tekst")
                                    .arg(s)
                                    .arg(n)
                                    .toUpper());
                r.Filter.insert(QStringLiteral("PITWZR.PITWZR_DaneWierzycielNieUreg%1[%2].PITWZR_"
                                               "IdPESELLubNIPWierzycielaNieUreg%1.Tekst")
                                    .arg(s)
                                    .arg(n)
                                    .toUpper());
                r.Filter.insert(QStringLiteral("PITWZR.PITWZR_DaneDluznikIWierzytelUreg%1[%2].PITWZR_"
                                               "IdPESELLubNIPDluznikUreg%1.Tekst")
                                    .arg(s)
                                    .arg(n)
                                    .toUpper());
                r.Filter.insert(
                    QStringLiteral(
                        "PITWZR.PITWZR_DaneWierzycielUreg%1[%2].PITWZR_IdPESELLubNIPWierzycielaUreg%1.Tekst")
                        .arg(s)
                        .arg(n)
                        .toUpper());
            }
        r.StandardSendName = true;
        return r;
    }();
    return r;
}
void TPITWZR_2022::GetFieldsOrderList(QStringList& List) {
    // The last instance of the owner's collection carries the sums.
    TFormulCollection* c = OwnerFormulCollection();
    // A form without a collection, or in an empty one, counts as the last, so a single annex
    // always has its sums. The count is tested before Get, as otherwise the index would be -1.
    const bool last = !c || c->Count() == 0 || c->Get(c->Count() - 1) == this;
    // Under the N version of PIT-28 there are 8 sections, under other owners 4. Each sum follows
    // its own section: the last annex under PIT-28 N runs 1, suma1, 2, suma2 up to 8, suma8, which
    // is 16 blocks, while an earlier one has 8.
    const int sections = dynamic_cast<TPIT28N_2022*>(OwnerFormul()) ? 8 : 4;
    for (int n = 1; n <= sections; ++n) {
        List << FieldOrderBlockID(FormulName().Symbol, QString::number(n));
        if (last) List << FieldOrderBlockID(FormulName().Symbol, QStringLiteral("suma%1").arg(n));
    }
}

// ---------------------------------------------------------------- ORD-ZU, SSE forms, payment slips

class TORDZU_2022 : public TRuled_2022<uRozliczenie::TORDZU> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override;
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override;
};
std::unique_ptr<TPITFormul> TORDZU_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TORDZU_2022>(
        Collection, Kogo,
        {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID, IDataTransferPIT38::IID,
         IDataTransferPIT39::IID, IDataTransferPIT16A::IID, IDataTransferPITCFC::IID, IDataTransferPIT28::IID,
         IDataTransferDSF1::IID, IDataTransferPITCSR::IID, IDataTransferPITRB::IID, IDataTransferPITDZ::IID});
}
const TFormRules& TORDZU_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.Caption = 'C';
        r.Filter = Boxes({"ORDZU.Podatnik.ORDZU_NumerID.Tekst", "ORDZU.Malzonek.ORDZU_NumerID.Tekst"});
        return r;
    }();
    return r;
}
void TORDZU_2022::GetFieldsOrderList(QStringList& List) {
    TPITFormul* o = OwnerFormul();
    // Joint taxation covers both a living and a deceased spouse. It is looked up only under the N
    // version of PIT-36 and under PIT-37, each with its own root; for the other owners it stays
    // false and the spouse's blocks are not listed.
    const bool joint =
        (dynamic_cast<TPIT36N_2022*>(o) &&
         (OwnerTicked(this, QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                           "OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny")) ||
          OwnerTicked(this, QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                           "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny")))) ||
        (dynamic_cast<uRozliczenie::TPIT37*>(o) &&
         (OwnerTicked(this, QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                           "OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny")) ||
          OwnerTicked(this, QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                                           "OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"))));
    List << QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724");
    // The S version has a short layout of two blocks and leaves before the joint flag is looked
    // at. Otherwise there are three blocks, or five with a spouse, whose blocks stand between the
    // common ones.
    if (OwnerIsS(this)) {
        List << QStringLiteral("C485DB6A-43B2-43af-B780-714B44800E27");
        return;
    }
    if (joint) List << QStringLiteral("CA91CB3F-DCC3-48ab-A671-194325EFBCF8");
    List << QStringLiteral("4797C817-A059-417c-B514-D3F0B1FEF422");
    if (joint) List << QStringLiteral("2C079970-F800-4974-959C-2A4223830B74");
    List << QStringLiteral("9640F5D8-8875-4a8d-B4AD-C38DB6AB16CE");
}
// Here PIT-28 does pass its symbol as parent, unlike in PIT/O. An owner that is not in the chain,
// or a missing one, leaves Record untouched. Create accepts more kinds of owner than the chain
// names, so a new kind has to be considered in both places.
void TORDZU_2022::DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) {
    TPITFormul* o = OwnerFormul();
    QString parent;
    if (dynamic_cast<uRozliczenie::TPIT28*>(o))
        parent = QStringLiteral("PIT28");
    else if (dynamic_cast<uRozliczenie::TPIT16A*>(o))
        parent = QStringLiteral("PIT16A");
    else if (dynamic_cast<uRozliczenie::TPIT36*>(o))
        parent = QStringLiteral("PIT36");
    else if (dynamic_cast<uRozliczenie::TPIT37*>(o))
        parent = QStringLiteral("PIT37");
    else if (dynamic_cast<uRozliczenie::TPIT36L*>(o))
        parent = QStringLiteral("PIT36L");
    else if (dynamic_cast<uRozliczenie::TPIT38*>(o))
        parent = QStringLiteral("PIT38");
    else if (dynamic_cast<uRozliczenie::TPIT39*>(o))
        parent = QStringLiteral("PIT39");
    else if (dynamic_cast<uRozliczenie::TPITCFC*>(o))
        parent = QStringLiteral("PITCFC");
    else if (dynamic_cast<uRozliczenie::TPITRB*>(o))
        parent = QStringLiteral("PITRB");
    else if (dynamic_cast<TPITDZ_2022*>(o))
        parent = QStringLiteral("PITDZ");
    else if (dynamic_cast<TPITCSR_2022*>(o))
        parent = QStringLiteral("PITCSR");
    else
        return;
    StandardSendName(this, Record, parent, false);
}

namespace rules_2022_annexes {
// Ties the name and birth-date boxes of one person to the entry histories kept under these
// dictionary names. Node must end with a dot, since the box names are appended directly. The three
// SSE forms share the dictionaries, so a surname entered on one can be offered on the others.
void SSEHistories(TFormRules& r, const QString& Node) {
    r.CustomSlownik.insert((Node + QStringLiteral("Nazwisko.Tekst")).toUpper(), QStringLiteral("Nazwiska"));
    r.CustomSlownik.insert((Node + QStringLiteral("Imie.Tekst")).toUpper(), QStringLiteral("Imiona"));
    r.CustomSlownik.insert((Node + QStringLiteral("DataUr.Data")).toUpper(),
                           QStringLiteral("Daty urodzenia"));
}
// The SSE/A and SSE-R/A record: their own symbol, and the owner SSE-R's alias as parent.
void SSEAnnexSendName(TPITFormul* Formul, TFormulSendNameRecord& Record) {
    // The parent is the owner's complete alias, not just its family symbol, so the owner is asked
    // for it first. With an owner other than SSE-R the parent stays empty and the record is filled
    // all the same.
    TPITFormul* o = Formul->OwnerFormul();
    QString parent;
    if (dynamic_cast<uRozliczenie::TSSER*>(o))
        parent = o->GetAliasByPITSymbol(QStringLiteral("SSER"), QString(), true);
    Record.Symbol = Formul->FormulName().Symbol;
    Record.Caption = Formul->GetCaption();
    // The family comes from the form's index in the list of the year's forms, which lets one
    // function serve both annexes without naming either.
    Record.Alias =
        Formul->GetAliasByPITSymbol(EFilingName(TRyco_2022(Formul->FormulName().Index)).Family, parent, true);
}
} // namespace rules_2022_annexes

class TSSER_2022 : public TRuled_2022<uRozliczenie::TSSER> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    // SSE-R is an annex of a return and an owner at the same time. The two collections made here
    // hold its own annexes, whose Create methods accept it through IDataTransferSSER.
    void CreateSubFormulCollections() override {
        AddCollection<uRozliczenie::TSSEACollection>(this, SSEA);
        AddCollection<uRozliczenie::TSSERACollection>(this, SSERA);
    }
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override {
        StandardSendName(this, Record, QString(), true);
    }
};
std::unique_ptr<TPITFormul> TSSER_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TSSER_2022>(Collection, Kogo, {IDataTransferPITSkala::IID});
}
const TFormRules& TSSER_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter = Boxes({"SSER.SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
                          "SSER.SSER_DaneSpolkiIAdresSiedziby[1].SSER_NIPSpolki.Tekst",
                          "SSER.SSER_DaneSpolkiIAdresSiedziby[2].SSER_NIPSpolki.Tekst"});
        // The applicant's zone and the zones of the two companies are chosen from one list of
        // zones.
        r.Lst({"SSER.SSER_KodStrefyEkonomicznejDG.Tekst",
               "SSER.SSER_DaneSpolkiIAdresSiedziby[1].SSER_KodStrefyDGSpolki.Tekst",
               "SSER.SSER_DaneSpolkiIAdresSiedziby[2].SSER_KodStrefyDGSpolki.Tekst"},
              ltSSE);
        SSEHistories(r, QStringLiteral("SSER.SSER_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej."));
        r.Blocks << QStringLiteral("E8DE4242-3503-4f61-A8AC-B10F51ED1DE4");
        return r;
    }();
    return r;
}

class TSSEA_2022 : public TRuled_2022<uRozliczenie::TSSEA> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override { SSEAnnexSendName(this, Record); }
};
std::unique_ptr<TPITFormul> TSSEA_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TSSEA_2022>(Collection, Kogo, {IDataTransferSSER::IID});
}
const TFormRules& TSSEA_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        // SSE/A holds seven companies, against two on SSE-R itself. The identifier filter and the
        // list of zones cover the same seven rows and have to stay in step.
        r.Filter = Boxes({"SSEA.SSEA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"}) +
                   Rows(QStringLiteral("SSEA.SSEA_DaneSpolkiIAdresSiedziby[%1].SSEA_NIPSpolki.Tekst"), 1, 7);
        r.LstRows(QStringLiteral("SSEA.SSEA_DaneSpolkiIAdresSiedziby[%1].SSEA_KodStrefyDGSpolki.Tekst"), 1, 7,
                  ltSSE);
        SSEHistories(r, QStringLiteral("SSEA.SSEA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej."));
        r.Blocks << QStringLiteral("8B422216-5378-4664-9C06-A07DB968E341");
        return r;
    }();
    return r;
}

class TSSERA_2022 : public TRuled_2022<uRozliczenie::TSSERA> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override { SSEAnnexSendName(this, Record); }
    // Only the month boxes of the 26 cost rows get the month tooltip; everything else is left to
    // the base class. The set is built on the first call and kept. The list of cost kinds in Rules
    // runs over the same 26 rows.
    TFormulTooltipType GetTooltipType(const QString& Analytic) override {
        static const TBoxSet months =
            Rows(QStringLiteral("SSERA.SSERA_RozliczenieZdyskontowanejWartosciKosztow[%1].SSERA_"
                                "OkresObjeciaPomocaMiesiac.Liczba"),
                 1, 26);
        return In(months, Analytic) ? fttMonth : TRuled_2022::GetTooltipType(Analytic);
    }
};
std::unique_ptr<TPITFormul> TSSERA_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TSSERA_2022>(Collection, Kogo, {IDataTransferSSER::IID});
}
const TFormRules& TSSERA_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.PESELFilter = true;
        r.Filter = Boxes({"SSERA.SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"});
        r.LstRows(QStringLiteral(
                      "SSERA.SSERA_RozliczenieZdyskontowanejWartosciKosztow[%1].SSERA_RodzajKosztu.Liczba"),
                  1, 26, ltSSERodzajKosztu);
        SSEHistories(r, QStringLiteral("SSERA.SSERA_DaneSkladajacego.DaneIdentyfikacyjneOsobyFizycznej."));
        r.Blocks << QStringLiteral("2105DFC7-E052-4dae-979F-5156C59E495B");
        return r;
    }();
    return r;
}

namespace rules_2022_annexes {
// Payment-slip text: the amount keeps no blanks or stars and shows "**" in front; an account of digits
// and dashes is stored as digits and shown in groups.
QString SlipFormatText(const QString& Analytic, const QString& Value, bool SubField, TFormatAction Action,
                       bool& Handled) {
    // Handled tells the caller whether the returned text is final. It is cleared first and set
    // only where a value was really rewritten, so the early returns of the unchanged Value send
    // the caller on to the base class's formatting.
    Handled = false;
    if (SubField) return Value;
    if (Same(Analytic, QStringLiteral("USPW.USPW_Kwota.Kwota"))) {
        // Ordinary and non-breaking blanks and any stars are removed before the prefix is added,
        // so formatting a text that is already formatted does not pile up stars. "**1 234,50"
        // becomes "**1234,50" with faAdd and "1234,50" with any other action.
        QString v = Value;
        v.remove(u' ');
        v.remove(QChar(0x00A0));
        v.remove(u'*');
        Handled = true;
        return Action == faAdd ? QStringLiteral("**") + v : v;
    }
    if (Same(Analytic, QStringLiteral("USPW.USPW_NrRachunku.Tekst")) ||
        Same(Analytic, QStringLiteral("USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst"))) {
        // The second of these boxes can hold an account number or the amount in words. One
        // character other than a digit or a dash is enough to treat the text as words, and then
        // the untouched Value goes back, blanks included. The test against 128 is needed because
        // isDigit also accepts digits of other scripts. An empty text passes the loop and comes
        // back empty as handled.
        QString v = Value;
        v.remove(u' ');
        for (QChar c : v)
            if (!(c.isDigit() && c.unicode() < 128) && c != u'-') return Value;
        v.remove(u'-');
        // Blanks are inserted from the end, so one insertion does not shift the places still to
        // come. They fall after digits 22, 18, 14, 10, 6 and 2: "12345678901234567890123456"
        // becomes "12 3456 7890 1234 5678 9012 3456". A shorter number gets only the blanks that
        // leave at least two digits behind them, so 23 digits end in a group of five and not in a
        // lone digit.
        if (Action == faAdd)
            for (int pos : {23, 19, 15, 11, 7, 3})
                if (v.size() > pos) v.insert(pos - 1, u' ');
        Handled = true;
        return v;
    }
    return Value;
}
} // namespace rules_2022_annexes

// One template serves both payment slips. The variant picks the base class, TUSPW1 for 1 and
// TUSPW2 for any other number, and is passed on to MakeAnnex; the rest is common. Members
// inherited from the base need "this->" or "TBase::", because the base depends on the parameter
// and plain names are not looked up in it.
template <int Variant>
class TUSPW_2022
    : public TRuled_2022<std::conditional_t<Variant == 1, uRozliczenie::TUSPW1, uRozliczenie::TUSPW2>> {
    using TBase = TRuled_2022<std::conditional_t<Variant == 1, uRozliczenie::TUSPW1, uRozliczenie::TUSPW2>>;

public:
    using TBase::TBase;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
        return MakeAnnex<TUSPW_2022>(Collection, Kogo,
                                     {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID,
                                      IDataTransferPIT38::IID, IDataTransferPIT39::IID,
                                      IDataTransferPIT28::IID, IDataTransferPITCFC::IID,
                                      IDataTransferDSF1::IID},
                                     prK, Variant);
    }
    void GetFieldsOrderList(QStringList& List) override {
        // The common id is followed by the form's symbol, so slips with different symbols get
        // different block ids from the same code.
        List << QStringLiteral("314B0C63-5E83-41e1-9FD4-C1DDBB61A082") + this->FormulName().Symbol;
    }
    QString FormatText(const QString& Analytic, const QString& Value, int SubField,
                       TFormatAction Action) override {
        // The slip's own formatting is tried first, and the base class formats the original Value,
        // not v, when it was not handled.
        bool handled = false;
        const QString v = SlipFormatText(Analytic, Value, SubField != 0, Action, handled);
        return handled ? v : TBase::FormatText(Analytic, Value, SubField, Action);
    }
    TFormulTextAlign TextAlign(const QString& Analytic, bool SubField) override {
        // The signature is centred in sub-fields too, while the amount is set to the left only as
        // a whole field; its sub-fields keep the base class's alignment.
        if (Same(Analytic, QStringLiteral("USPW.USPW_PieczecDataPodpisZobowiazanego.USPW_ppPodpis.Tekst")))
            return ftaCenter;
        if (!SubField && Same(Analytic, QStringLiteral("USPW.USPW_Kwota.Kwota"))) return ftaLeft;
        return TBase::TextAlign(Analytic, SubField);
    }
    TIntegerRecord GetFieldMaxLength(const QString& Analytic) override {
        // This box takes an account number or a sum in words, so the length the base class would
        // give is replaced.
        if (Same(Analytic, QStringLiteral("USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst"))) return {0, false};
        return TBase::GetFieldMaxLength(Analytic);
    }
    bool VisibleBackgroundField(const QString& Analytic) override {
        // Compared exactly, letter case counts.
        static const QSet<QString> boxes{
            QStringLiteral("USPW.USPW_US1.Tekst"),
            QStringLiteral("USPW.USPW_US2.Tekst"),
            QStringLiteral("USPW.USPW_NrRachunku.Tekst"),
            QStringLiteral("USPW.USPW_Kwota.Kwota"),
            QStringLiteral("USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst"),
            QStringLiteral("USPW.USPW_Nazwa1.Tekst"),
            QStringLiteral("USPW.USPW_Nazwa2.Tekst"),
            QStringLiteral("USPW.USPW_Identyfikator.Tekst"),
            QStringLiteral("USPW.USPW_TypIdentyfikatora.Tekst"),
            QStringLiteral("USPW.USPW_FormaPlatnosci.WplataKwotyDoOrganuPodatk.Logiczny"),
            QStringLiteral("USPW.USPW_FormaPlatnosci.PrzelewKwotyDoOrganuPodatk.Logiczny"),
            QStringLiteral("USPW.USPW_Okres.Tekst"),
            QStringLiteral("USPW.USPW_SymbolFormularza.Tekst"),
            QStringLiteral("USPW.USPW_IdentyfikacjaZobowiazania.Tekst")};
        // The boxes listed never get a background. Any other field must still pass the base
        // class's own test, so this can only take backgrounds away, never add one.
        return !boxes.contains(Analytic) && TBase::VisibleBackgroundField(Analytic);
    }

protected:
    const TFormRules& Rules() const override {
        // A static inside a template exists once per instance, so the two slips hold separate but
        // equal copies of these rules.
        static const TFormRules r = [] {
            TFormRules r;
            r.Caption = 'C';
            r.Filter = Boxes({"USPW.USPW_Identyfikator.Tekst"});
            r.Lst({"USPW.USPW_TypIdentyfikatora.Tekst"}, ltTypIdentyfikatoraOsoby);
            return r;
        }();
        return r;
    }
};
using TUSPW1_2022 = TUSPW_2022<1>;
using TUSPW2_2022 = TUSPW_2022<2>;

// ---------------------------------------------------------------- other annexes of the returns

namespace rules_2022_annexes {
// Prefix comes without a dot, as the path begins with one: "PITMIT" gives
// "PITMIT.DaneIdentOsFiz.IdPESELLubNIP.Tekst". The callers assign the result to their whole rule
// set, so this must be their first step; anything set before it would be overwritten.
TFormRules IdentRules(const char* Prefix) {
    TFormRules r;
    r.Filter = Boxes({".DaneIdentOsFiz.IdPESELLubNIP.Tekst"}, QLatin1String(Prefix));
    return r;
}
// PIT/MIT, PIT/NZI, PIT/PM, PIT/IP: the owner's family as parent symbol.
void SendNameUnder36(TPITFormul* Formul, TFormulSendNameRecord& Record) {
    // There are just two outcomes: a PIT-36 owner gives its own family, and everything else, a
    // missing owner included, gives that of PIT-36L.
    const bool p36 = dynamic_cast<uRozliczenie::TPIT36*>(Formul->OwnerFormul()) != nullptr;
    StandardSendName(Formul, Record, EFilingName(p36 ? PIT36 : PIT36L).Family);
}
} // namespace rules_2022_annexes

class TPITMIT_2022 : public TRuled_2022<uRozliczenie::TPITMIT> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override { SendNameUnder36(this, Record); }
};
std::unique_ptr<TPITFormul> TPITMIT_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITMIT_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID},
                                   prAsked);
}
const TFormRules& TPITMIT_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITMIT");
        // The numbers in the five rows of sources are aligned to the right. Row and key are
        // completed before the change to upper case.
        for (int n = 1; n <= 5; ++n)
            r.Align.insert(
                QStringLiteral("PITMIT.PITMIT_OkreslSrodkTrw[%1].PITMIT_Liczba.Liczba").arg(n).toUpper(),
                ftaRight);
        r.Blocks << QStringLiteral("1284430C-BDB8-4004-8593-1328244DA658");
        return r;
    }();
    return r;
}

class TPITNZI_2022 : public TRuled_2022<uRozliczenie::TPITNZI> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override { SendNameUnder36(this, Record); }
    void GetFieldsOrderList(QStringList& List) override {
        // One line per asset: the first id is the block that depends on the answer, the second the
        // block that is always there. The table is indexed from 0 and the rows of the form from 1,
        // hence n - 1 below.
        static const char* const rows[4][2] = {
            {"1B07000B-2994-44ea-A8CE-4DEECE02C696", "C8E74010-C46D-4f6e-8FB2-7E68327C40FD"},
            {"9B8FF73F-3522-4139-935F-E799723620A1", "26D17529-3E68-4dde-A10E-81470BE08E45"},
            {"DB1D1215-ADF8-4eb5-9D31-FEB0CEDD587B", "3C093E5F-B1B2-48dc-BDA0-CD40F11CFCF0"},
            {"5E263F2E-6F15-4771-ADBB-E424876955D0", "3989A4CD-F4A7-4e97-97B1-61C99C8A7629"}};
        List << QStringLiteral("B47CF4E9-A257-48e6-8719-C515B1F03596");
        for (int n = 1; n <= 4; ++n) {
            // The extra block comes before the asset's regular one, and only when "Nie" is ticked;
            // an unanswered question leaves it out. The list thus has 5 to 9 blocks: with "Nie" at
            // the second asset alone there are 6.
            if (Ticked(DataTransferForm(),
                       QStringLiteral(
                           "PITNZI.PITNZI_DaneDotSklMajat[%1].PITNZI_WartRynkOkrOrgPanstw.Nie.Logiczny")
                           .arg(n)))
                List << QLatin1String(rows[n - 1][0]);
            List << QLatin1String(rows[n - 1][1]);
        }
    }
};
std::unique_ptr<TPITFormul> TPITNZI_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITNZI_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID},
                                   prAsked);
}
const TFormRules& TPITNZI_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITNZI");
        // Code and name of the country have separate boxes and separate lists, both limited to the
        // EU without Poland.
        r.Lst({"PITNZI.PITNZI_KodKrajOkrWartRynkSklMajat.Tekst"}, ltKodKrajuUEWithoutPolska);
        r.Lst({"PITNZI.PITNZI_Kraj.Tekst"}, ltKrajUEWithoutPolska);
        return r;
    }();
    return r;
}

class TPITPM_2022 : public TRuled_2022<uRozliczenie::TPITPM> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override { SendNameUnder36(this, Record); }
};
std::unique_ptr<TPITFormul> TPITPM_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITPM_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID},
                                  prAsked);
}
const TFormRules& TPITPM_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITPM");
        // The same five asset rows have a country code and a country name, each with its matching
        // list. A change in the number of rows concerns both calls.
        r.LstRows(QStringLiteral("PITPM.PITPM_SkladnikMajatku[%1].PITPM_KodKraju.Tekst"), 1, 5,
                  ltKodKrajuWydaniaISOMfWithoutPolska);
        r.LstRows(QStringLiteral("PITPM.PITPM_SkladnikMajatku[%1].PITPM_KrajPrzeniesSkladMajatk.Tekst"), 1, 5,
                  ltKrajWydaniaISOMfWithoutPolska);
        r.Blocks << QStringLiteral("6282E11A-EAC3-44a7-89EC-C0A347188DD9");
        return r;
    }();
    return r;
}

class TPITIP_2022 : public TRuled_2022<uRozliczenie::TPITIP> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) override { SendNameUnder36(this, Record); }
    void GetFieldsOrderList(QStringList& List) override {
        // Two of the blocks exist only under the N version of PIT-36 and stand between the common
        // ones. That gives 6 blocks there and 4 under any other owner.
        const bool n = dynamic_cast<TPIT36N_2022*>(OwnerFormul()) != nullptr;
        List << QStringLiteral("AB08C4A7-4D92-4b20-A3B8-AAEF37279152");
        if (n) List << QStringLiteral("501D70E5-CE3C-4833-9624-D76600151215");
        List << QStringLiteral("3DD1F9AC-ED2F-4272-91C4-9D5E41611A33");
        if (n) List << QStringLiteral("C77443C3-E59E-4f9a-883A-961FD72941AB");
        List << QStringLiteral("CC70C85A-B881-4ea5-8F50-192D6CF8EE52")
             << QStringLiteral("C0BDA124-D91A-49b2-AD61-60BC5C92C40F");
    }
};
std::unique_ptr<TPITFormul> TPITIP_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITIP_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID},
                                  prK);
}
const TFormRules& TPITIP_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITIP");
        // The box name goes between "PITIP." and ".Liczba", so "PITIP_Patent" becomes
        // "PITIP.PITIP_Patent.Liczba". These are counts of rights, shown to the right like
        // numbers.
        for (const char* a :
             {"PITIP_Patent", "PITIP_PrawoOchronNaWzorUzytk", "PITIP_PrawoZRejestrWzorPrzemys",
              "PITIP_PrawoZRejestrTopografUkladScalon", "PITIP_DodaPrawOchrPatent",
              "PITIP_PrawoZRejestrProdukLeczn", "PITIP_WylacznPrawoOchrOdmRosl", "PITIP_AutorPrawoProgrKomp",
              "PITIP_Ekspektatywa"})
            r.Align.insert(QStringLiteral("PITIP.%1.Liczba").arg(QLatin1String(a)).toUpper(), ftaRight);
        return r;
    }();
    return r;
}

class TPITSE_2022 : public TRuled_2022<uRozliczenie::TPITSE> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override {
        // The first sheet is recognised by its number, the last by its place among the person's
        // sheets, so the two tests are independent. Four blocks are common, the first sheet adds
        // one and the last adds two: a single sheet numbered 1 has all 7, a middle one has 4. The
        // text must be exactly "1"; an empty number does not count as first.
        const bool f = FieldText(DataTransferForm(), QStringLiteral("PITSE.PITSE_NrZalacznika.Liczba")) ==
                       QLatin1String("1");
        const bool l = LastOfPerson(this);
        List << QStringLiteral("9335E380-668C-406b-9D83-D6380C7840F8");
        if (f) List << QStringLiteral("E3D0BE1A-A7ED-4857-9F91-1270B6BB4BA4");
        List << QStringLiteral("912862E6-43DA-43df-9108-C66DCB99358A");
        if (l) List << QStringLiteral("693C2270-DADA-42fc-B261-C9DC227F4F3E");
        List << QStringLiteral("10C50DA3-06B4-42e9-AD75-C03A4AD5B182");
        if (l) List << QStringLiteral("3F352608-FEFD-45b3-9686-F7031EB2D781");
        List << QStringLiteral("4516C634-7D69-4354-8D9E-83344A0CB528");
    }
};
std::unique_ptr<TPITFormul> TPITSE_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITSE_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID},
                                  prAsked);
}
const TFormRules& TPITSE_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITSE");
        // The rows are added to the filter that IdentRules has set. A plain assignment here would
        // lose the taxpayer's own identifier. The NIP boxes of the two tables have slightly
        // different names, so one pattern cannot serve both.
        r.Filter +=
            Rows(QStringLiteral("PITSE.PITSE_DaneDotZezwDecOWspar[%1].PITSE_IdPodatkNIP.Tekst"), 1, 2);
        r.Filter +=
            Rows(QStringLiteral("PITSE.PITSE_DaneDotRozliczPomocPublicz[%1].PITSE_IdPodNIP.Tekst"), 1, 2);
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

class TPITWZ_2022 : public TRuled_2022<uRozliczenie::TPITWZ> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override {
        // Three groups of eight block ids. In each, the ids at even places are on every sheet and
        // those at odd places only on the person's last one, so the order within a group must not
        // be disturbed when an id is changed.
        static const char* const groups[3][8] = {
            {"B93E5A8F-6CEB-4719-BE84-3782014C6573", "38F94D0E-56ED-4a33-9753-C8DF9C97D160",
             "E0500669-CD34-4140-B568-D79B25F5DF12", "C49FD4FE-52D9-473d-A0C5-8732AB55F757",
             "233B7F58-CF7F-4d60-AE33-CC7C00924CD2", "4D7D9BAF-B718-4776-BC70-15E0D61CCB37",
             "FD555C3E-A64F-4942-941A-ED75094FC4FA", "10B912D1-605E-4991-9588-1C950A75FA57"},
            {"5DA7A43F-BD87-4b28-8A23-FE7FED732546", "1FCADD74-B45D-4487-987B-8583F158A6B2",
             "FDF712E2-4EE7-476b-BE58-5050CE663006", "DC15F66D-FF7B-47ed-BAA2-E754A99AEC4B",
             "74FFC5C0-D44C-4dd1-A8DF-3A1C92FE794F", "77449EE8-CDF5-4eb2-876B-09248C25F287",
             "158F3A91-1032-4ca2-8BC3-9290B8E8E67A", "CE343CC4-A8B3-469e-99F8-1E8D6971B5F3"},
            {"D8E896F5-7ADC-4d07-9EB5-6B9E26547074", "D7DB2BE8-7AF5-4b51-801C-51C828056940",
             "F9DCFA0F-5907-4cc2-86BB-EA7582855E1A", "C7564392-3F2D-44ba-AFC8-19D4F9F19AB5",
             "C93AE1A6-C071-42d7-A665-20CA09C9C0DE", "9D4C36C6-1696-4203-ADA7-CAF845766BD2",
             "E86E5017-A05B-4c94-95A1-49E492ADB035", "6F7C6D83-E06D-4605-9C24-133EDCC0BF2E"}};
        const bool l = LastOfPerson(this);
        auto group = [&](int g) {
            for (int i = 0; i < 8; ++i)
                if (i % 2 == 0 || l) List << QLatin1String(groups[g][i]);
        };
        // The groups build on one another. The S version has the first alone, PIT-36L without S
        // the first two, and PIT-36 without S all three. The last sheet under such a PIT-36 has 24
        // blocks and an earlier one 12; under the S version it is 8 and 4.
        group(0);
        if (OwnerIsS(this)) return;
        group(1);
        if (!dynamic_cast<uRozliczenie::TPIT36*>(OwnerFormul())) return;
        group(2);
    }
};
std::unique_ptr<TPITFormul> TPITWZ_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITWZ_2022>(Collection, Kogo, {IDataTransferPITSkala::IID, IDataTransferPIT36L::IID},
                                  prAsked);
}
const TFormRules& TPITWZ_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITWZ");
        // Built as in PIT/WZR, with a third suffix, "DSPR". Three suffixes, two rows and four
        // boxes add 24 entries, and they are inserted one by one so that the identifier set by
        // IdentRules stays in the filter.
        for (const char* sfx : {"", "DSPR", "SPRZ"})
            for (int n = 1; n <= 2; ++n) {
                const QString s = QLatin1String(sfx);
                r.Filter.insert(QStringLiteral("PITWZ.PITWZ_DaneDluznikIWierzytelNieUreg%1[%2].PITWZ_"
                                               "IdPESELLubNIPDluznikNieUreg%1.Tekst")
                                    .arg(s)
                                    .arg(n)
                                    .toUpper());
                r.Filter.insert(QStringLiteral("PITWZ.PITWZ_DaneWierzycielNieUreg%1[%2].PITWZ_"
                                               "IdPESELLubNIPWierzycielaNieUreg%1.Tekst")
                                    .arg(s)
                                    .arg(n)
                                    .toUpper());
                r.Filter.insert(
                    QStringLiteral(
                        "PITWZ.PITWZ_DaneDluznikIWierzytelUreg%1[%2].PITWZ_IdPESELLubNIPDluznikUreg%1.Tekst")
                        .arg(s)
                        .arg(n)
                        .toUpper());
                r.Filter.insert(
                    QStringLiteral(
                        "PITWZ.PITWZ_DaneWierzycielUreg%1[%2].PITWZ_IdPESELLubNIPWierzycielaUreg%1.Tekst")
                        .arg(s)
                        .arg(n)
                        .toUpper());
            }
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

class TPITCFI_2022 : public TRuled_2022<uRozliczenie::TPITCFI> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;

public:
    void GetFieldsOrderList(QStringList& List) override {
        // The sheet number is a text here, and the first sheet is one whose number begins with
        // "01". A bare "1" does not match.
        const bool f = FieldText(DataTransferForm(), QStringLiteral("PITCFI.PITCFI_NrZalacznika.Tekst"))
                           .startsWith(QLatin1String("01"));
        // The array has a spare place 0, so p[3] stands for point 3 of the provision as it is
        // numbered in the analytic. The boxes are read from the owner PIT-CFC, so changing them
        // there alters the layout of this annex.
        bool p[6] = {};
        for (int i = 1; i <= 5; ++i)
            p[i] = OwnerTicked(
                this,
                QStringLiteral(
                    "PITCFC.PITCFC_ZagrJednKontrolowana.PITCFC_ZagrJednOKtorejMowaW.Art30fUst3Pkt%1.Logiczny")
                    .arg(i));
        List << QStringLiteral("69C274A4-18FF-4f0d-A572-286099416016");
        if (f) List << QStringLiteral("0628C092-2897-4224-A497-BF5400E7946F");
        List << QStringLiteral("63A4B89C-AD32-4acd-90BA-1DFA0197DE94");
        // The middle part is on the first sheet only; further ones have just the three common
        // blocks.
        if (f) {
            // With no point ticked one substitute block takes the place of the whole selection.
            // Otherwise a block is listed if any of the points it serves is ticked, once even when
            // several are. Point 1 alone gives 48D3CD10 and the closing F4D078C6; point 3 alone
            // gives 48D3CD10, C3BCC05A, DBE32124, 077EB422 and F4D078C6.
            if (!(p[1] || p[2] || p[3] || p[4] || p[5])) {
                List << QStringLiteral("D314E357-802D-427d-8F4B-9FE7A23E2071");
            } else {
                if (p[1] || p[2] || p[3] || p[5])
                    List << QStringLiteral("48D3CD10-184E-4964-A8E6-CAC5F391E585");
                if (p[3] || p[4]) List << QStringLiteral("C3BCC05A-35D4-45d6-95B6-7AFACB714B9E");
                if (p[3]) List << QStringLiteral("DBE32124-01EF-4ac3-8171-A6537D7B3274");
                if (p[4]) List << QStringLiteral("26652079-7EAE-4ec6-89C9-013FC3CD0B08");
                if (p[4] || p[5]) List << QStringLiteral("FCBA9E86-1E27-4794-AA52-3BBDEB94932D");
                if (p[4]) List << QStringLiteral("3EB5B317-EF56-438a-A9D0-16F81720A73E");
                if (p[5]) List << QStringLiteral("6AB4D5D7-8A23-4c31-B04E-AE847C5D17A6");
                if (p[3]) List << QStringLiteral("077EB422-31E2-4f1a-8BF0-F67D3D876688");
                if (p[4] || p[5]) List << QStringLiteral("D5F5DAAB-F90B-46a1-B114-5B84F0B89010");
                if (p[4]) List << QStringLiteral("657BED10-94D4-47e6-B7F2-A3FAA1AB9441");
                List << QStringLiteral("F4D078C6-7D8A-4fde-BBBB-4CAE25EC6B32");
            }
        }
        List << QStringLiteral("35CCD46E-70B8-4320-98E1-A027D42C2B7F");
    }
};
std::unique_ptr<TPITFormul> TPITCFI_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TPITCFI_2022>(Collection, Kogo, {IDataTransferPITCFC::IID});
}
const TFormRules& TPITCFI_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r = IdentRules("PITCFI");
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

namespace rules_2022_annexes {
// Root is put in front of every analytic and must bring its own closing dot, as in "APAPZal.". The
// filter is assigned, not extended, so anything a caller wants to add to it has to come after this
// call.
void APAPRules(TFormRules& r, const QString& Root) {
    r.Filter =
        Boxes({"APAP.DaneIdentOsFiz.IdPESELLubNIP.Tekst", "APAP.APAP_PodmPowiaz[1].APAP_IdentPodatkNIP.Tekst",
               "APAP.APAP_PodmPowiaz[2].APAP_IdentPodatkNIP.Tekst"},
              Root);
    r.Imie = Root + QStringLiteral("APAP.DaneIdentOsFiz.Imie.Tekst");
    r.Nazwisko = Root + QStringLiteral("APAP.DaneIdentOsFiz.Nazwisko.Tekst");
    for (int n = 1; n <= 2; ++n) {
        // The row's start, dot included, serves as the prefix for its address and its three lists.
        // The country of the address may be Poland; the country that issued the identifier is
        // taken from the list without it.
        const QString row = Root + QStringLiteral("APAP.APAP_PodmPowiaz[%1].").arg(n);
        r.Address(row);
        r.Lst({"APAP_KrajWydanNumerIdent.Tekst"}, ltKrajWydaniaISOMfWithoutPolska, row);
        r.Lst({"Kraj.Tekst"}, ltKrajWydaniaISOMf, row);
        r.Lst({"APAP_RodzNumerIdent.Tekst"}, ltRodzajID, row);
    }
}
} // namespace rules_2022_annexes

class TAPAPZ_2022 : public TRuled_2022<uRozliczenie::TAPAP> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo);

protected:
    const TFormRules& Rules() const override;
};
std::unique_ptr<TPITFormul> TAPAPZ_2022::Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeAnnex<TAPAPZ_2022>(Collection, Kogo, {IDataTransferAPAP::IID});
}
const TFormRules& TAPAPZ_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        APAPRules(r, QStringLiteral("APAPZal."));
        r.Blocks << QStringLiteral("BCECC97F-6C82-4245-B288-6BB8AEE98AD0");
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

namespace rules_2022_annexes {
// NIP-7 parts: the ordinal-number box of every row is read-only and has no frame.
// A part names its ordinal box (kOrdinal, with %1 for the row), its rows (kRows) and its block (kBlock).
template <class TPart> class TNIP7Part_2022 : public TRuled_2022<uRozliczenie::TNIP7> {
public:
    using TRuled_2022::TRuled_2022;
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
        // The part passes itself as the template argument, so the object made is the part's own
        // class, with its rules, and not this common base.
        return MakeAnnex<TPart>(Collection, Kogo, {IDataTransferNIP7::IID});
    }
    static const TBoxSet& Ordinals() {
        // The set is filled from the constants of the part on the first call. Each part has its
        // own copy, since the static belongs to one instance of the template.
        static const TBoxSet s = Rows(QString::fromLatin1(TPart::kOrdinal), 1, TPart::kRows);
        return s;
    }
    // Apart from the ordinal boxes every field is answered with true, without asking the base
    // class. The same holds for the background below.
    bool GetIsFieldEnabled(const QString& Analytic) override { return !In(Ordinals(), Analytic); }
    bool VisibleBackgroundField(const QString& Analytic) override { return !In(Ordinals(), Analytic); }
    void GetFieldsOrderList(QStringList& List) override { List << QString::fromLatin1(TPart::kBlock); }
};
} // namespace rules_2022_annexes

class TNIP7B2_5_2022 : public TNIP7Part_2022<TNIP7B2_5_2022> {
public:
    using TNIP7Part_2022::TNIP7Part_2022;
    static constexpr const char* kOrdinal =
        "NIP7IdZagrwer6.NIP7IdZagr.NIP7IdZagr_NrIdWInnychKrajach[%1].NIP7IdZagr_Lp.Liczba";
    // This number of rows drives the set of ordinal boxes, while Rules repeats it as a literal in
    // its own row ranges: 26 here, 5 and 14 in the other two parts. Change both together.
    static constexpr int kRows = 26;
    static constexpr const char* kBlock = "4A57A698-0EE8-48f1-983C-864AE8F4E5A3";

protected:
    const TFormRules& Rules() const override;
};
class TNIP7C3_5_2022 : public TNIP7Part_2022<TNIP7C3_5_2022> {
public:
    using TNIP7Part_2022::TNIP7Part_2022;
    static constexpr const char* kOrdinal =
        "NIP7AdrDzialwer6.NIP7AdrDzial.NIP7AdrDzial_AdresPozostWykonywDzialaln[%1].NIP7AdrDzial_Lp.Liczba";
    static constexpr int kRows = 5;
    static constexpr const char* kBlock = "1B0EB7FA-3F60-4b22-8C5F-61B73A296D92";

protected:
    const TFormRules& Rules() const override;
};
class TNIP7D2_5_2022 : public TNIP7Part_2022<TNIP7D2_5_2022> {
public:
    using TNIP7Part_2022::TNIP7Part_2022;
    static constexpr const char* kOrdinal = "NIP7RachDzialwer6.NIP7RachDzial.NIP7RachDzial_"
                                            "RachBankPozostProwadzDzialaln[%1].NIP7RachDzial_Lp.Liczba";
    static constexpr int kRows = 14;
    static constexpr const char* kBlock = "3F6D2DAA-8B3F-4301-8593-085ED0D7CE7D";

protected:
    const TFormRules& Rules() const override;
};

const TFormRules& TNIP7B2_5_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        r.LstRows(QStringLiteral("NIP7IdZagrwer6.NIP7IdZagr.NIP7IdZagr_NrIdWInnychKrajach[%1]."
                                 "NrIdWInnychKrajach.KrajWydaniaNrId.Tekst"),
                  1, 26, ltKrajWithoutPolska);
        r.StandardSendName = true;
        return r;
    }();
    return r;
}
const TFormRules& TNIP7C3_5_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        // The pattern is split over two literals in the middle of "%1"; the compiler joins them
        // before arg sees the text, so the row number is filled in as usual.
        for (int n = 1; n <= 5; ++n)
            r.Address(QStringLiteral("NIP7AdrDzialwer6.NIP7AdrDzial.NIP7AdrDzial_AdresPozostWykonywDzialaln[%"
                                     "1].AdresPozostWykonywDzialaln.")
                          .arg(n));
        r.StandardSendName = true;
        return r;
    }();
    return r;
}
const TFormRules& TNIP7D2_5_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r;
        // The pattern keeps its %1 when the box names are appended, and LstRows and Rows fill in
        // the row for each of the 14 accounts. It must not be completed with arg here.
        const QString row =
            QStringLiteral("NIP7RachDzialwer6.NIP7RachDzial.NIP7RachDzial_RachBankPozostProwadzDzialaln[%1]."
                           "RachBankPozostProwadzDzialaln.");
        r.LstRows(row + QStringLiteral("KrajSiedzibyBanku.Tekst"), 1, 14, ltKrajWithoutPolska);
        r.LstRows(row + QStringLiteral("WalutaProwadzonRachun.Tekst"), 1, 14, ltWaluty);
        // The currency boxes appear in three places: with a list of currencies, in the filter
        // together with the account number, and in the upper-case override below. The three ranges
        // have to stay equal.
        r.Filter = Rows(row + QStringLiteral("NrRachBank.Tekst"), 1, 14) +
                   Rows(row + QStringLiteral("WalutaProwadzonRachun.Tekst"), 1, 14);
        r.UpperOverride = Rows(row + QStringLiteral("WalutaProwadzonRachun.Tekst"), 1, 14);
        r.StandardSendName = true;
        return r;
    }();
    return r;
}

// ---------------------------------------------------------------- registration

void rules_2022::RegisterAnnexClasses() {
    // The classes are defined in this source file, so other code reaches them through the
    // factories registered here under their names. A new form needs a line of its own, with the
    // string spelled like the class. TUSPW1_2022 and TUSPW2_2022 are two instances of one template
    // with separate Create functions, and the NIP-7 parts use the Create of their common base,
    // made for each of them.
    RegisterFormClass(QStringLiteral("TUPO_2022"), TUPO_2022::Create);
    RegisterFormClass(QStringLiteral("TPITO_2022"), TPITO_2022::Create);
    RegisterFormClass(QStringLiteral("TPITB_2022"), TPITB_2022::Create);
    RegisterFormClass(QStringLiteral("TPITBR_2022"), TPITBR_2022::Create);
    RegisterFormClass(QStringLiteral("TPITZ_2022"), TPITZ_2022::Create);
    RegisterFormClass(QStringLiteral("TPITZG_2022"), TPITZG_2022::Create);
    RegisterFormClass(QStringLiteral("TPITDS_2022"), TPITDS_2022::Create);
    RegisterFormClass(QStringLiteral("TPITM_2022"), TPITM_2022::Create);
    RegisterFormClass(QStringLiteral("TPITD_2022"), TPITD_2022::Create);
    RegisterFormClass(QStringLiteral("TPIT2K_2022"), TPIT2K_2022::Create);
    RegisterFormClass(QStringLiteral("TPIT28B_2022"), TPIT28B_2022::Create);
    RegisterFormClass(QStringLiteral("TPITWZR_2022"), TPITWZR_2022::Create);
    RegisterFormClass(QStringLiteral("TORDZU_2022"), TORDZU_2022::Create);
    RegisterFormClass(QStringLiteral("TSSER_2022"), TSSER_2022::Create);
    RegisterFormClass(QStringLiteral("TSSEA_2022"), TSSEA_2022::Create);
    RegisterFormClass(QStringLiteral("TSSERA_2022"), TSSERA_2022::Create);
    RegisterFormClass(QStringLiteral("TUSPW1_2022"), TUSPW1_2022::Create);
    RegisterFormClass(QStringLiteral("TUSPW2_2022"), TUSPW2_2022::Create);
    RegisterFormClass(QStringLiteral("TPITMIT_2022"), TPITMIT_2022::Create);
    RegisterFormClass(QStringLiteral("TPITNZI_2022"), TPITNZI_2022::Create);
    RegisterFormClass(QStringLiteral("TPITPM_2022"), TPITPM_2022::Create);
    RegisterFormClass(QStringLiteral("TPITIP_2022"), TPITIP_2022::Create);
    RegisterFormClass(QStringLiteral("TPITSE_2022"), TPITSE_2022::Create);
    RegisterFormClass(QStringLiteral("TPITWZ_2022"), TPITWZ_2022::Create);
    RegisterFormClass(QStringLiteral("TPITCFI_2022"), TPITCFI_2022::Create);
    RegisterFormClass(QStringLiteral("TAPAPZ_2022"), TAPAPZ_2022::Create);
    RegisterFormClass(QStringLiteral("TNIP7B2_5_2022"), TNIP7B2_5_2022::Create);
    RegisterFormClass(QStringLiteral("TNIP7C3_5_2022"), TNIP7C3_5_2022::Create);
    RegisterFormClass(QStringLiteral("TNIP7D2_5_2022"), TNIP7D2_5_2022::Create);
}
