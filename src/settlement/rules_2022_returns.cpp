// Screen rules of the year's returns, information forms, statements and stand-alone forms, and the
// registration of every rule class of the year.

#include "settlement/rules_2022.h"

#include <QHash>

#include "base/xml_attr.h"
#include "calc/framework/resources.h"
#include "transfer/year/year_wrappers.h"

#include <pugixml.hpp>

#include <map>

using namespace rules_2022;

namespace rules_2022_returns {

// The boxes that tell the N variant of a form from its S variant, from the settlement structure.
struct TTypeBoxes {
    // Either name can be empty when a form has no such box, so a reader must test for empty before
    // comparing, as IsTypeBox does.
    QString N, S;
};
// Reads the structure resource once, on the first call, and keeps the map for the rest of the run.
// If the resource cannot be loaded or parsed, the empty map is what stays cached: there is no
// second try, and IsTypeBox then answers false for every box.
const std::map<QString, TTypeBoxes>& TypeBoxes() {
    static const std::map<QString, TTypeBoxes> m = [] {
        std::map<QString, TTypeBoxes> r;
        QByteArray data;
        if (!LoadResourceToStream(QStringLiteral("STRUCTURE_XML"), data)) return r;
        pugi::xml_document doc;
        if (!doc.load_buffer(data.constData(), size_t(data.size()))) return r;
        for (const pugi::xpath_node& n : doc.select_nodes("//FormulType")) {
            const pugi::xml_node e = n.node();
            // Keys are upper-cased here and IsTypeBox upper-cases the symbol it looks up, so both
            // sides must change together. A symbol that occurs twice keeps the boxes of its last
            // node.
            r[XmlAttr(e, "Symbol").toUpper()] = {XmlAttr(e, "NTypeAnalytic"), XmlAttr(e, "STypeAnalytic")};
        }
        return r;
    }();
    return m;
}
// True when the box is the N or the S box of this very form. A form whose symbol is not in the
// structure has none. The empty checks keep a missing name from matching an empty Analytic. PIT-36
// and PIT-36L use it to lock these boxes, so that the variant cannot be switched by a click.
bool IsTypeBox(const TPITFormul* Formul, const QString& Analytic) {
    const auto& m = TypeBoxes();
    const auto it = m.find(Formul->FormulName().Symbol.toUpper());
    if (it == m.end()) return false;
    return (!it->second.N.isEmpty() && Same(it->second.N, Analytic)) ||
           (!it->second.S.isEmpty() && Same(it->second.S, Analytic));
}

// Adds one collection per kind, in the order of the list. Nothing here filters repeats, so a class
// that extends its base's list must name only new kinds.
void AddCollections(TPITFormul* Owner, std::initializer_list<TRyco_2022> Kinds) {
    for (TRyco_2022 k : Kinds)
        AddCollection(Owner, k);
}

// Literals shared by the returns of one person, over their root.
TFormRules ReturnRules(const QString& Root, const char* Prefix) {
    // Root must end with a dot, because the box paths are made by plain joining: "PIT38." and
    // "KRSOPP.Tekst" give "PIT38.KRSOPP.Tekst". The caller gets its own copy and adds the boxes
    // that carry the form's own prefix, such as the amounts to pay.
    TFormRules r;
    const QString p = QLatin1String(Prefix);
    r.Urzad = Root + QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst");
    r.Zlozenie = Root + QStringLiteral("CelZlozenia.ZlozenieZeznania.Logiczny");
    r.Korekta = Root + QStringLiteral("CelZlozenia.KorektaZeznania.Logiczny");
    r.Imie = Root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
    r.Nazwisko = Root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
    // Callers extend this list with +=. A plain assignment in a caller would drop the identifier
    // and KRS boxes set here.
    r.Filter = Boxes({"DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "KRSOPP.Tekst"}, Root);
    r.Lst({"UrzadAdresowaniaZeznRocznPIT.Tekst"}, ltUS, Root);
    r.Lst({"KRSOPP.Tekst", "KRSOPP.NazwaOPP.Tekst"}, ltOPP, Root);
    r.KRS = Root + QStringLiteral("KRSOPP.Tekst");
    r.KwotaOPP = Root + QStringLiteral("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota");
    r.StandardSendName = true;
    r.SendAliasOfSymbol = true;
    Q_UNUSED(p);
    return r;
}
// Ties the KRS number, the name and the detailed purpose of the chosen organisation into one
// group, under the same root as the rest of the rules. It is kept apart from ReturnRules because
// SkalaRules, which builds its rules from scratch, needs it too.
void OPPGroup(TFormRules& r, const QString& Root) {
    r.Group({"KRSOPP.Tekst", "KRSOPP.NazwaOPP.Tekst", "CelSzczegolowyOPP.Tekst"}, Root);
}

} // namespace rules_2022_returns

using namespace rules_2022_returns;

// ---------------------------------------------------------------- PIT-28

void TPIT28_2022::CreateSubFormulCollections() {
    // The set shared by the PIT-28 classes; TPIT28N_2022 extends it.
    AddCollections(this, {PIT28B, PITWZR, PITO, ORDZU, USPW1, USPW2, UPO});
}
void TPIT28N_2022::CreateSubFormulCollections() {
    // The base set comes first and the two further kinds follow, so this variant ends up with 7 +
    // 2 = 9 collections. Without the call to the base it would have only PITD and PIT2K.
    TPIT28_2022::CreateSubFormulCollections();
    AddCollections(this, {PITD, PIT2K});
}
const TFormRules& TPIT28N_2022::Rules() const {
    // This pattern returns in every Rules() below: the lambda runs once, on the first call, and
    // all instances of the class share the result by reference. Nothing that depends on one form's
    // data, such as a tick or the person, may therefore go into it; such choices belong in the
    // overridden methods that read the form each time.
    static const TFormRules r = [] {
        const QString root = QStringLiteral("rPIT28.PIT28.");
        TFormRules r = ReturnRules(root, "PIT28");
        r.DoZaplaty = root + QStringLiteral("PIT28_KwotaDoZaplaty.Kwota");
        r.Nadplata = root + QStringLiteral("PIT28_Nadplata.Kwota");
        r.Filter += Boxes({"PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppNumerIDMalzonka.Tekst"}, root);
        r.Lst({"PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppUSMalzonka.Tekst"}, ltUS, root);
        r.Address(root + QStringLiteral("AdresOsobyFizycznej."));
        // The bank's country, the account currency and the upper-case exception for the currency
        // are set for this variant only; the rules of TPIT28S_2022 have no entries for them.
        r.Lst({"PIT28_KrajSiedzibyBankuOddz.Tekst"}, ltKrajWithoutPolska, root);
        r.Lst({"PIT28_WalutaProwadzonRachun.Tekst"}, ltWaluty, root);
        r.UpperOverride = Boxes({"PIT28_WalutaProwadzonRachun.Tekst"}, root);
        OPPGroup(r, root);
        // The key is the full path in upper case, so a lookup has to upper-case its path as well
        // or it will miss the entry.
        r.Slownik.insert((root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")).toUpper(),
                         QStringLiteral("Identyfikatory podatkowe"));
        r.Blocks << QStringLiteral("32249929-BF0E-4ac8-9866-077002D74D1E");
        return r;
    }();
    return r;
}
const TFormRules& TPIT28S_2022::Rules() const {
    static const TFormRules r = [] {
        // The root element differs from the N variant (rPIT28S against rPIT28) while the element
        // below it and the box names are the same. A path copied from one variant to the other
        // must have its root changed, which is why every path here is built from root.
        const QString root = QStringLiteral("rPIT28S.PIT28.");
        TFormRules r = ReturnRules(root, "PIT28");
        r.DoZaplaty = root + QStringLiteral("PIT28_KwotaDoZaplaty.Kwota");
        r.Nadplata = root + QStringLiteral("PIT28_Nadplata.Kwota");
        r.Filter += Boxes({"PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppNumerIDMalzonka.Tekst"}, root);
        r.Lst({"PIT28_InforOZalacznikachDaneMalzonka.PIT28_ppUSMalzonka.Tekst"}, ltUS, root);
        r.Address(root + QStringLiteral("AdresOsobyFizycznej."));
        OPPGroup(r, root);
        r.Slownik.insert((root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")).toUpper(),
                         QStringLiteral("Identyfikatory podatkowe"));
        r.Blocks << QStringLiteral("C8C26B9C-40E5-4632-9D5C-8B5F95EEA26B");
        return r;
    }();
    return r;
}

// ---------------------------------------------------------------- PIT-36L, PIT-38, PIT-39, PIT-CFC

void TPIT36L_2022::CreateSubFormulCollections() {
    AddCollections(this, {PITB, PITBR, PITZ, PITSE, PITWZ, PITZG, PITO, PITDS, PITMIT, PITNZI, PITPM, PITIP,
                          ORDZU, USPW1, USPW2, UPO});
}
// The type boxes are refused before the general rules are asked, so no rule in TFormRules can open
// them again. Every other box is left to the base class.
bool TPIT36L_2022::GetIsFieldEnabled(const QString& Analytic) {
    return !IsTypeBox(this, Analytic) && TRuled_2022::GetIsFieldEnabled(Analytic);
}
const TFormRules& TPIT36LN_2022::Rules() const {
    static const TFormRules r = [] {
        const QString root = QStringLiteral("rPIT36L.PIT36L.");
        TFormRules r = ReturnRules(root, "PIT36L");
        // On top of the shared rules, both PIT-36L variants turn on the PESEL filter. Unlike the
        // PIT-28, PIT-38 and PIT-39 rules, they register no address group.
        r.PESELFilter = true;
        r.DoZaplaty = root + QStringLiteral("PIT36L_KwotaDoZaplaty.Kwota");
        r.Nadplata = root + QStringLiteral("PIT36L_Nadplata.Kwota");
        // Appended to the identifier boxes that ReturnRules has already put in, so the IBAN box is
        // filtered along with them.
        r.Filter += Boxes({"PIT36L_PelnyNumerRach.PIT36L_NumerIBAN.Tekst"}, root);
        r.Lst({"PIT36L_KrajSiedzibyBankuOddz.Tekst"}, ltKrajWithoutPolska, root);
        r.Lst({"PIT36L_WalutaProwadzonRachun.Tekst"}, ltWaluty, root);
        r.UpperOverride = Boxes({"PIT36L_WalutaProwadzonRachun.Tekst"}, root);
        OPPGroup(r, root);
        r.Blocks << QStringLiteral("2BEAC2FA-6E89-4c54-9576-6E0F089627EB");
        return r;
    }();
    return r;
}
const TFormRules& TPIT36LS_2022::Rules() const {
    static const TFormRules r = [] {
        // The S variant has its own root and its own block, and has no entries for the bank
        // account: no IBAN filter, no bank country and no currency list.
        const QString root = QStringLiteral("rPIT36LS.PIT36L.");
        TFormRules r = ReturnRules(root, "PIT36L");
        r.PESELFilter = true;
        r.DoZaplaty = root + QStringLiteral("PIT36L_KwotaDoZaplaty.Kwota");
        r.Nadplata = root + QStringLiteral("PIT36L_Nadplata.Kwota");
        OPPGroup(r, root);
        r.Blocks << QStringLiteral("27A9B058-6232-4c49-849F-4B8772C18C46");
        return r;
    }();
    return r;
}

void TPIT38_2022::CreateSubFormulCollections() {
    // The same five kinds as for the PIT-39 below; the two lists are separate, so a kind added to
    // one does not reach the other.
    AddCollections(this, {PITZG, ORDZU, USPW1, USPW2, UPO});
}
const TFormRules& TPIT38_2022::Rules() const {
    static const TFormRules r = [] {
        const QString root = QStringLiteral("PIT38.");
        TFormRules r = ReturnRules(root, "PIT38");
        r.DoZaplaty = root + QStringLiteral("PIT38_PodatekDoZaplaty.Kwota");
        r.Nadplata = root + QStringLiteral("PIT38_Nadplata.Kwota");
        r.Address(root + QStringLiteral("AdresOsobyFizycznej."));
        r.Lst({"PIT38_WalutaProwadzonRachun.Tekst"}, ltWaluty, root);
        r.Lst({"PIT38_KrajSiedzibyBankuOddz.Tekst"}, ltKrajWithoutPolska, root);
        // The same box has to be named twice: Lst gives it the list of currencies, and
        // UpperOverride marks it as an exception in letter case. The two entries do not imply each
        // other.
        r.UpperOverride = Boxes({"PIT38_WalutaProwadzonRachun.Tekst"}, root);
        OPPGroup(r, root);
        r.Blocks << QStringLiteral("20A359A3-1F02-4046-9755-E4F0EC550218");
        return r;
    }();
    return r;
}

void TPIT39_2022::CreateSubFormulCollections() {
    AddCollections(this, {PITZG, ORDZU, USPW1, USPW2, UPO});
}
const TFormRules& TPIT39_2022::Rules() const {
    static const TFormRules r = [] {
        const QString root = QStringLiteral("PIT39.");
        // Unlike the PIT-38, this return has no entries for the bank's country or the account
        // currency, so only the amounts, the address and the OPP group are added to the shared
        // rules.
        TFormRules r = ReturnRules(root, "PIT39");
        r.DoZaplaty = root + QStringLiteral("PIT39_PodatekDoZaplaty.Kwota");
        r.Nadplata = root + QStringLiteral("PIT39_Nadplata.Kwota");
        r.Address(root + QStringLiteral("AdresOsobyFizycznej."));
        OPPGroup(r, root);
        r.Blocks << QStringLiteral("E3D256BD-6431-4387-BBE2-CF74F02A4B2A");
        return r;
    }();
    return r;
}

void TPITCFC_2022::CreateSubFormulCollections() {
    AddCollections(this, {PITCFI, ORDZU, USPW1, USPW2, UPO});
}
void TPITCFC_2022::DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) {
    // The caption is written after the helper has run, so whatever the helper puts in
    // Record.Caption is replaced. Swapping the two lines would let the helper have the last word.
    StandardSendName(this, Record, QString(), false, true);
    Record.Caption = GetCaption(); // the caption as it stands, not the e-filing caption
}
const TFormRules& TPITCFC_2022::Rules() const {
    static const TFormRules r = [] {
        const QString root = QStringLiteral("PITCFC.");
        TFormRules r = ReturnRules(root, "PITCFC");
        // Only the amount to pay is set. Nadplata stays at its default, as no overpayment box is
        // named for this form.
        r.DoZaplaty = root + QStringLiteral("PITCFC_PodatekNaleznyPoOdliczZaRokPodatk.Kwota");
        // The code of the country and its name are two boxes with two different lists, one of
        // codes and one of countries; both leave out Poland.
        r.Lst({"PITCFC_ZagrJednKontrolowana.PITCFC_KodKrajuWydaniaNrIdentZagrJednKontrolow.Tekst"},
              ltKodKrajuWydaniaISOMfWithoutPolska, root);
        r.Lst({"PITCFC_ZagrJednKontrolowana.Kraj.Tekst"}, ltKrajWydaniaISOMfWithoutPolska, root);
        r.Address(root + QStringLiteral("AdresOsobyFizycznej."));
        OPPGroup(r, root);
        r.Blocks << QStringLiteral("2A0FAB2E-9891-497f-881F-D8A46272B1A5");
        return r;
    }();
    return r;
}

// ---------------------------------------------------------------- PIT-36, PIT-36S, PIT-37

namespace rules_2022_returns {
// Builds the rules common to PIT-36, PIT-36S and PIT-37, whose boxes share one inner element. Own
// is the prefix of the two amount boxes: root "PIT37.PIT36PIT37." with Own "PIT37" gives
// "PIT37.PIT36PIT37.PIT37_KwotaDoZaplaty.Kwota". S leaves out the bank account and HPN boxes. P37
// matters only when S is false, where it picks the list of countries.
TFormRules SkalaRules(const QString& Root, const char* Own, bool S, bool P37) {
    TFormRules r;
    r.Caption = 'B';
    r.Urzad = Root + QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst");
    r.Zlozenie = Root + QStringLiteral("CelZlozenia.ZlozenieZeznania.Logiczny");
    r.Korekta = Root + QStringLiteral("CelZlozenia.KorektaZeznania.Logiczny");
    r.DoZaplaty = Root + QLatin1String(Own) + QStringLiteral("_KwotaDoZaplaty.Kwota");
    r.Nadplata = Root + QLatin1String(Own) + QStringLiteral("_Nadplata.Kwota");
    r.Roznica = Root + QStringLiteral("PIT36PIT37_PrzyslugKwRoznicy.Kwota");
    // Here the taxpayer and the spouse each have their own branch, Podatnik and Malzonek, so the
    // names sit one level deeper than in ReturnRules. That is why this function does not start
    // from ReturnRules: its paths for the names and the identifier would point at boxes these
    // forms do not have.
    r.Imie = Root + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
    r.Nazwisko = Root + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
    r.ImieM = Root + QStringLiteral("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
    r.NazwiskoM = Root + QStringLiteral("Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
    r.PodatnikBezMalzonka =
        Root + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny");
    r.Filter =
        Boxes({"Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
               "Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
               "PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_NumerIDMalzonka.Tekst", "KRSOPP.Tekst"},
              Root);
    r.Lst({"UrzadAdresowaniaZeznRocznPIT.Tekst",
           "PIT36PIT37_InforOZalacznikachDaneMalzonka.PIT36PIT37_ppUSMalzonka.Tekst"},
          ltUS, Root);
    // Registered once for each person, because each branch has its own address.
    r.Address(Root + QStringLiteral("Podatnik.AdresOsobyFizycznej."));
    r.Address(Root + QStringLiteral("Malzonek.AdresOsobyFizycznej."));
    r.Lst({"KRSOPP.Tekst", "KRSOPP.NazwaOPP.Tekst"}, ltOPP, Root);
    OPPGroup(r, Root);
    if (!S) {
        r.Lst({"PIT36PIT37_KrajSiedzibyBankuOddz.Tekst"},
              P37 ? ltKrajWithoutPolska : ltKrajWydaniaISOMfWithoutPolska, Root);
        r.Lst({"PIT36PIT37_WalutaProwadzonRachun.Tekst"}, ltWaluty, Root);
        r.UpperOverride = Boxes({"PIT36PIT37_WalutaProwadzonRachun.Tekst"}, Root);
        // The HPN boxes hold a question, its two answers, a computed amount and a description.
        // They are entered in NotSaved as full paths, so a new HPN box has to be added here too if
        // it is to be treated the same.
        r.NotSaved =
            Boxes({"PIT36PIT37_CzyProgrObliczHPN.Wyliczeniowy", "PIT36PIT37_CzyProgrObliczHPN.Tak.Logiczny",
                   "PIT36PIT37_CzyProgrObliczHPN.Nie.Logiczny", "PIT36PIT37_WynikHPNKwota.Kwota",
                   "PIT36PIT37_OpisZwrotuPoHPN.Tekst"},
                  Root);
    }
    r.KRS = Root + QStringLiteral("KRSOPP.Tekst");
    r.KwotaOPP = Root + QStringLiteral("WnioskowanaKwotaOPP.ppWnioskowanaKwotaOPPmax.Kwota");
    r.StandardSendName = true;
    r.SendAliasOfSymbol = true;
    return r;
}

// Answers true for a box that must be hidden; the callers negate it. Three boxes are judged here
// and any other path gets false, which leaves the decision to the base class. Root has to be that
// of the form's own variant, or no comparison matches and nothing is hidden.
bool SkalaSubFieldsHidden(const TPITFormul* Formul, const QString& Root, const QString& Analytic) {
    const int k = Rodzaj(Formul);
    if (Same(Analytic, Root + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")))
        return k == 3 || k == 4;
    // The reverse of the test above for kind 4: with kind 3 both the taxpayer's surname box is
    // hidden and the spouse's country box is shown, with kind 4 both are hidden, and with any
    // other kind the surname is shown and the country hidden.
    if (Same(Analytic, Root + QStringLiteral("Malzonek.AdresOsobyFizycznej.Kraj.Tekst"))) return k != 3;
    // The refund the person computes is typed into its own box: its part from the spouse's return is no
    // sum of it (and is not filled then).
    if (Same(Analytic, Root + QStringLiteral("PIT36PIT37_PrzyslugKwRoznicy.Kwota")))
        return Ticked(Formul->DataTransferForm(),
                      Root + QStringLiteral("Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod."
                                            "PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci."
                                            "KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie.Logiczny"));
    return false;
}

// The ways of taxation of a PIT-36 or PIT-37.
struct TSposob {
    bool I, W, D, Samotnie;
};
TSposob Sposob(IDataTransferForm* Form, const QString& Root) {
    const QString s = Root + QStringLiteral("PIT36PIT37_SposOpodatkowania.");
    TSposob r;
    r.Samotnie = Ticked(Form, s + QStringLiteral("OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"));
    r.I = Ticked(Form, s + QStringLiteral("OpodatkowIndywidualne.Logiczny")) || r.Samotnie;
    r.W = Ticked(Form, s + QStringLiteral("OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny"));
    r.D = Ticked(Form, s + QStringLiteral("OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"));
    return r;
}
} // namespace rules_2022_returns

// Removing a PIT-36 is one step of undo, marked for rebuilding the view, however many annexes go with it.
// By now the instance has left its collection, so the saved state no longer holds it and nothing of this
// object is asked for. Teardown of the settlement, loading and undo steps save nothing.
TPIT36_2022::~TPIT36_2022() {
    TRozliczenie* r = Rozliczenie();
    // Without a settlement there is no undo state to save and no switch to restore, so the rest is
    // skipped.
    if (!r) return;
    // The state is saved only when saving is on and no undo, redo or save is already running.
    // Otherwise removing the form in the middle of such a step would record a further state inside
    // it.
    if (r->UndoRedoSaveEnabled() && !r->InUndoRedoState() && !r->InUndoRedoSavingState())
        r->SaveUndoRedoState(true, QString());
    // Puts the switch back to its earlier value rather than simply to true, so a caller that had
    // already turned saving off keeps it off. As a local object it does this on every way out of
    // the body, and before the base class destructors run.
    struct TRestore {
        TRozliczenie* R;
        bool Old;
        ~TRestore() { R->SetUndoRedoSaveEnabled(Old); }
    } restore{r, r->UndoRedoSaveEnabled()};
    r->SetUndoRedoSaveEnabled(false);
    // The annexes are cleared here, while saving is off, and not left to the base destructors,
    // which run after the switch has been restored. The check first avoids asking for collections
    // that were never made.
    if (HasFormulCollections())
        for (int i = 0; i < FormulCollections().Count(); ++i)
            FormulCollections().Items(i)->Clear();
}

void TPIT36_2022::CreateSubFormulCollections() {
    AddCollections(this, {PITB, PITBR, PITZ,   PITSE,  PITWZ, PITDS, SSER,  PITD,  PIT2K, PITM,
                          PITO, PITZG, PITMIT, PITNZI, PITPM, PITIP, ORDZU, USPW1, USPW2, UPO});
}

namespace rules_2022_returns {
// These are the kinds that a PIT-36 has and a PIT-37 has not: the 20 collections created above
// less the seven that TPIT37_2022 also creates (PITO, PITD, PIT2K, ORDZU, USPW1, USPW2 and UPO)
// leave these 13. A kind added to the PIT-36 alone must be entered in both lists, or it will be
// neither detected nor deleted below.
const TRyco_2022 cPIT36Only[] = {PITBR,  PITZ,   PITB,  PITM,  PITZG, PITDS, SSER,
                                 PITMIT, PITNZI, PITPM, PITIP, PITSE, PITWZ};
}

// Stops at the first collection that holds a form. A kind with no collection on this instance is
// passed over, so the null check is needed before Count.
bool TPIT36_2022::IsExistsPIT36SubFormuls() {
    for (TRyco_2022 k : cPIT36Only)
        if (TFormulCollection* c = CollectionOfKind(this, k); c && c->Count() > 0) return true;
    return false;
}

// Lets the base class do its part first, then empties the same 13 collections that
// IsExistsPIT36SubFormuls looks at, so after this call that method returns false. The collections
// themselves stay, empty and ready for new annexes.
void TPIT36_2022::DeletePIT36SubFormuls() {
    TRuled_2022::DeletePIT36SubFormuls();
    for (TRyco_2022 k : cPIT36Only)
        if (TFormulCollection* c = CollectionOfKind(this, k))
            while (c->Count() > 0)
                c->Delete(c->Get(c->Count() - 1));
}

// The same lock as in TPIT36L_2022: the N and S boxes are closed whatever the general rules say.
bool TPIT36_2022::GetIsFieldEnabled(const QString& Analytic) {
    return !IsTypeBox(this, Analytic) && TRuled_2022::GetIsFieldEnabled(Analytic);
}

bool TPIT36_2022::SubFieldsIsVisible(const QString& Analytic) {
    // One implementation serves both variants, and the class of the instance picks the root. With
    // the wrong root SkalaSubFieldsHidden would recognise no box and the three special cases would
    // silently stay visible.
    const QString root = dynamic_cast<TPIT36S_2022*>(this) ? QStringLiteral("rPIT36S.PIT36.PIT36PIT37.")
                                                           : QStringLiteral("rPIT36.PIT36.PIT36PIT37.");
    // A box is visible only if neither side objects. When the special cases hide it, the base
    // class is not asked at all.
    return !SkalaSubFieldsHidden(this, root, Analytic) && TRuled_2022::SubFieldsIsVisible(Analytic);
}

TIMGRecord TPIT36_2022::IMGHelp(const QString& Analytic) {
    // Compared exactly, letter case counts.
    const QString box = dynamic_cast<TPIT36S_2022*>(this)
                            ? QStringLiteral("rPIT36S.PIT36.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota")
                            : QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota");
    // Only the box of the computed tax has this picture help; for every other path the base class
    // answers.
    if (Analytic != box) return TRuled_2022::IMGHelp(Analytic);
    TIMGRecord r;
    r.Title = QStringLiteral(
        "Pismo wyjaśniające zasady obliczania podatku dochodowego z zastosowaniem  stopy procentowej");
    // The names of the pictures are kept in reading order, from the first page to the third.
    r.IMGFiles = {QStringLiteral("ObliczonyPodatekHELP1_PNG"), QStringLiteral("ObliczonyPodatekHELP2_PNG"),
                  QStringLiteral("ObliczonyPodatekHELP3_PNG")};
    return r;
}

const TFormRules& TPIT36N_2022::Rules() const {
    // No Blocks are set for this variant, because its blocks depend on how the form is filled in:
    // GetFieldsOrderList below names them on each call. A class in this file either fills Blocks
    // with a fixed list or overrides GetFieldsOrderList, not both.
    static const TFormRules r = SkalaRules(QStringLiteral("rPIT36.PIT36.PIT36PIT37."), "PIT36", false, false);
    return r;
}

const TFormRules& TPIT36S_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r = SkalaRules(QStringLiteral("rPIT36S.PIT36.PIT36PIT37."), "PIT36", true, false);
        // The S variant has a single fixed block, so this entry takes the place of the computed
        // order that the N variant has.
        r.Blocks << QStringLiteral("CE193AC8-602A-4ac6-B2AD-1E18DCBAC363");
        return r;
    }();
    return r;
}

// Appends the identifiers of the screen blocks from top to bottom, choosing by the way of taxation
// and by Rodzaj. The order of the << lines is the order of the blocks, so a line must not be
// moved. The list is not cleared first. The answer is right only for the ticks at the time of the
// call and has to be asked for again when one of those boxes changes.
void TPIT36N_2022::GetFieldsOrderList(QStringList& List) {
    const TSposob s = Sposob(DataTransferForm(), QStringLiteral("rPIT36.PIT36.PIT36PIT37."));
    const int k = Rodzaj(this);
    const bool k34 = k == 3 || k == 4;
    const bool I = s.I;
    if (I) {
        List << QStringLiteral("B8C47864-96AC-432a-9C75-496433280F42");
        if (!k34) List << QStringLiteral("5B4DB2CF-A1C6-47dc-941D-C442EC12B633");
        List << QStringLiteral("A17665D5-3BF7-46f5-A9B9-5CC28DA9EBFB");
    } else {
        // Example for the joint layout: with D off, kind 1 gives the blocks starting 2363, 622D,
        // 1E17, C148 and 7B21, while kind 3 drops 622D and puts 3EF2 before C148. With D on and
        // kind 3 only 2363, 1E17 and 7B21 remain.
        List << QStringLiteral("236371F9-52AD-4ba4-A93A-9B4126423946");
        if (!k34) List << QStringLiteral("622DAF92-3558-4732-9734-63FDB3751ECB");
        List << QStringLiteral("1E171659-4FA9-4a48-B3F0-946252805F1A");
        if (!s.D && k == 3) List << QStringLiteral("3EF26799-D0EE-48a0-A320-A83468AA8986");
        if (!s.D) List << QStringLiteral("C148444D-8A2E-49e8-A462-8B788BED950B");
        List << QStringLiteral("7B21836D-66FB-4665-B2C4-E9133CE49D2B");
    }
    List << QStringLiteral("1D6FEDDD-7A11-4497-A378-91C4BDFCAE72");
    if (I)
        List << QStringLiteral("B2513FED-250F-4b47-B4BE-9C2FBDDC9A8C");
    else
        List << QStringLiteral("3CBCC25D-D507-433e-9280-59440E6DC1ED")
             << QStringLiteral("F2464025-28AE-421f-A778-96896954E3C6");
    // Where a block exists in two forms, one for the individual and one for the joint layout,
    // exactly one of them is added. Where only the joint layout has a block, it is added under
    // "not I" alone.
    List << (I ? QStringLiteral("0BCF744A-537C-45b1-9B68-6D8D23E2E3B3")
               : QStringLiteral("1E551AD0-4E1E-4dab-A5D9-CE334AC3A18B"));
    List << QStringLiteral("34B6AB18-A1A1-47de-A220-61CAE2E17537");
    if (!I) List << QStringLiteral("A4B9D03D-7D10-4764-A7D4-AED704D07100");
    List << QStringLiteral("296C4A7E-698B-49b0-A8F3-F1140279CFC2");
    if (!I) List << QStringLiteral("2D7FB6A4-A1F1-4284-AE19-EA7EB17ADA27");
    List << QStringLiteral("0839B992-B931-4e01-9FE2-CE7B588F9D54");
    List << (I ? QStringLiteral("F2B492E5-2075-4360-9317-C5C3C1F03B57")
               : QStringLiteral("045CF9FD-3859-4aee-83EC-870E216DFFBC"));
    List << QStringLiteral("6F937201-2DEF-47ac-A35F-BF81FB2162EE");
    if (!I) List << QStringLiteral("66227807-C85B-41fb-8EC2-5B885E6A10C9");
    List << QStringLiteral("2D778C27-60B3-4fd1-B088-8F07770338A7");
    List << (I ? QStringLiteral("4A70770F-F8D0-4118-B3FB-A9BA1625A556")
               : QStringLiteral("CD2954F0-9932-45ef-AEBB-358F1C9B4B2A"));
    List << QStringLiteral("456122AB-AE79-4cfe-9A7A-3D3C5A71090C");
    if (!I) List << QStringLiteral("0E0E0BF0-63F5-4ef2-8E8C-C70346F7B05F");
    List << QStringLiteral("B20BB33D-7E91-48c2-9D69-3B75FB902C01");
    if (!I) List << QStringLiteral("C79B9947-4EB2-4c35-A63D-AC046A6B62C2");
    List << QStringLiteral("64BF8498-3D9C-4357-AE3B-C3D9E5C5DAF1");
    if (!I) List << QStringLiteral("3E04FAED-DF1B-4e61-B49E-3CF2A916BF7E");
    List << QStringLiteral("A178ABAA-66BF-4ea9-BC63-CC974919B364");
    // This block hangs on the spouse's PIT/D tick only and not on the way of taxation, so it can
    // appear in the individual layout too.
    if (Ticked(DataTransferForm(),
               QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_ZalacznikPITDDolacza.Malzonek.Logiczny")))
        List << QStringLiteral("29BF510A-6FAF-471c-9EFE-3E46B6D0ED7A");
    List << QStringLiteral("5F815566-8BA9-4ed8-9BE1-26229F00F1C6");
    // These three blocks need the W tick itself, not merely the absence of I. A form with no way
    // of taxation ticked therefore takes the joint blocks above but not these.
    if (s.W) List << QStringLiteral("586C1210-D07D-4e0e-A2AE-1C7BA63D2CCE");
    List << QStringLiteral("DB338DBC-B8E7-4fc7-BF8C-93F65A6968CA");
    if (s.W) List << QStringLiteral("AE9D2A0A-1424-4e9c-8632-E78F8C9087BE");
    List << QStringLiteral("5A3BE159-2C82-4784-BC9D-96D802449E2D");
    if (s.W) List << QStringLiteral("EC944CD6-A737-4c9a-8307-0CC0168A9A73");
    List << QStringLiteral("EE1556C0-5BF8-4297-B87A-62718A5D3249");
    if (!s.I && !s.D) List << QStringLiteral("FEEC0763-A529-427c-A7A5-E9DA139D488E");
    List << QStringLiteral("55D1A157-25C2-452d-95EF-A9F602E36BEB");
}

void TPIT37_2022::CreateSubFormulCollections() {
    // The kinds this return shares with the PIT-36. If a kind is added here that the PIT-36 has as
    // well, cPIT36Only must not contain it.
    AddCollections(this, {PITO, PITD, PIT2K, ORDZU, USPW1, USPW2, UPO});
}

// The same special cases as for the PIT-36, with one fixed root, since this return has no separate
// S class here.
bool TPIT37_2022::SubFieldsIsVisible(const QString& Analytic) {
    return !SkalaSubFieldsHidden(this, QStringLiteral("PIT37.PIT36PIT37."), Analytic) &&
           TRuled_2022::SubFieldsIsVisible(Analytic);
}

const TFormRules& TPIT37_2022::Rules() const {
    // The last argument makes the bank's country use the ltKrajWithoutPolska list, where the
    // PIT-36 takes the ISO list.
    static const TFormRules r = SkalaRules(QStringLiteral("PIT37.PIT36PIT37."), "PIT37", false, true);
    return r;
}

// Built like the PIT-36 order, from the same flags and kinds but with this form's own block
// identifiers, and shorter. The two methods share no table, so a change in the conditions has to
// be made in each.
void TPIT37_2022::GetFieldsOrderList(QStringList& List) {
    const TSposob s = Sposob(DataTransferForm(), QStringLiteral("PIT37.PIT36PIT37."));
    const int k = Rodzaj(this);
    const bool k34 = k == 3 || k == 4;
    const bool I = s.I;
    if (I) {
        List << QStringLiteral("06FBC973-6BC1-4222-85E3-D0E2F31454E6");
        if (!k34) List << QStringLiteral("DAA9C4B2-E06E-46f8-A09E-BC998F93B9F9");
        List << QStringLiteral("C975664A-08CC-4d9f-AF32-4BE6EAFEB003");
    } else {
        // Example with D off: kind 1 gives the blocks starting 608C, 5884, BDD8 and CB2F; kind 3
        // gives 608C, BDD8, 8C4F and CB2F. With D on the last two conditions both fail, so kind 3
        // keeps only 608C and BDD8.
        List << QStringLiteral("608C0E18-FFD4-4a58-887A-AB630D00F8AE");
        if (!k34) List << QStringLiteral("58844E97-94D8-43cf-B5BA-02CEACF03825");
        List << QStringLiteral("BDD82124-2602-4536-849D-77624173D971");
        if (!s.D && k == 3) List << QStringLiteral("8C4F8E95-8C99-4e43-93BD-901E294C39D2");
        if (!s.D) List << QStringLiteral("CB2FDB84-1163-43a2-82ED-0A4E8E89DD24");
    }
    List << (I ? QStringLiteral("8ADC4CFD-3FC5-4b21-A409-B0D85668702A")
               : QStringLiteral("E3565F3B-D78B-4ff7-8391-5E748C6DE260"));
    List << QStringLiteral("87533F53-B5AA-49f5-9931-C705B00BB737");
    if (I)
        List << QStringLiteral("7DE8805A-B20F-41ec-9DC2-AD03B93040E1");
    else
        List << QStringLiteral("0DB8CCC6-465E-4bb0-8593-CA0EAEEE1B08")
             << QStringLiteral("B7916689-4DDA-43cd-A965-403DEC019674");
    List << QStringLiteral("BA7386D3-7291-4057-A98B-90061C2C893C");
    if (!I) List << QStringLiteral("653A97A8-6A14-4530-A018-870B07A54445");
    List << QStringLiteral("F7EE0496-F526-4223-8A12-2CD077C14C6F");
    List << (I ? QStringLiteral("CAAB86AC-825F-474f-81EF-A3DF41A5C6FC")
               : QStringLiteral("16D9B10A-96FC-4a83-BF26-92D5E1082743"));
    List << QStringLiteral("72F54F34-0EE3-4aad-8B17-95DEDDE82C50");
    if (Ticked(DataTransferForm(),
               QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_ZalacznikPITDDolacza.Malzonek.Logiczny")))
        List << QStringLiteral("C6A5CE2D-9ED6-490f-9214-52820A3FCE1A");
    List << QStringLiteral("1A668FBF-E6C4-400c-B9A6-43DF7B3BBA09");
    if (s.W) List << QStringLiteral("1E209C6F-E1F6-4254-BE3C-894279B53ACE");
    List << QStringLiteral("EE423207-2B36-408c-B2E0-0CD753B24EDC");
    if (s.W) List << QStringLiteral("A86C66D7-94C5-4ef0-B85E-8FCE41716464");
    List << QStringLiteral("5589C2A7-0315-4964-889D-43537634F179");
    if (s.W) List << QStringLiteral("1B0D9ABD-300F-47a6-B3A0-DAB29E7300FF");
    List << QStringLiteral("C493B93F-7BA3-479b-BE8E-7F52AA8579A7");
    if (!s.I && !s.D) List << QStringLiteral("F5AD3E4E-BB58-4911-8DC2-FAA1C9A4CA24");
    List << QStringLiteral("FC4595C5-CB1E-4387-A965-A92B74D48767");
}

// ---------------------------------------------------------------- information forms and statements

namespace rules_2022_returns {
// The base for forms whose person's data sit under DaneIdentOsFiz, where the identifier box holds
// either a PESEL or a NIP. Filing boxes, offices and send names are not set here, so a form that
// is sent has to add them itself.
TFormRules PayerRules(const QString& Root, const char* Block) {
    TFormRules r;
    r.Imie = Root + QStringLiteral("DaneIdentOsFiz.Imie.Tekst");
    r.Nazwisko = Root + QStringLiteral("DaneIdentOsFiz.Nazwisko.Tekst");
    r.Filter = Boxes({"DaneIdentOsFiz.IdPESELLubNIP.Tekst"}, Root);
    // A null Block means that the caller has no fixed block or adds it later. Without the check an
    // empty identifier would be put in the list.
    if (Block) r.Blocks << QLatin1String(Block);
    return r;
}
} // namespace rules_2022_returns

void TPIT16A_2022::CreateSubFormulCollections() {
    AddCollections(this, {ORDZU, UPO});
}
const TFormRules& TPIT16A_2022::Rules() const {
    static const TFormRules r = [] {
        const QString root = QStringLiteral("PIT16A.");
        // Starts from empty rules and not from ReturnRules, because this form has its own boxes
        // for the office and the purpose of filing and no OPP boxes. Only the names and the
        // identifier follow the same paths as in the returns.
        TFormRules r;
        r.Imie = root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
        r.Nazwisko = root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
        r.Filter = Boxes({"DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"}, root);
        r.PESELFilter = true;
        r.Lst({"PIT16A_US.Tekst"}, ltUS, root);
        r.Zlozenie = root + QStringLiteral("PIT16A_CelZlozenia.ZlozenieDeklaracji.Logiczny");
        r.Korekta = root + QStringLiteral("PIT16A_CelZlozenia.KorektaDeklaracji.Logiczny");
        r.Blocks << QStringLiteral("F767EC0A-2DF5-4f90-9285-49B3F24F1FE5");
        r.StandardSendName = true;
        r.SendAliasOfSymbol = true;
        return r;
    }();
    return r;
}

// Adds one exception to the rule-driven behaviour: the person's identifier box is judged by its
// own test before the general filter, because that box is also in the Filter list below and would
// otherwise be treated like the NIP boxes.
class TZAP3_2022 : public TRuled_2022<uRozliczenie::TZAP3> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override { AddCollections(this, {UPO}); }
    bool GetFilterSlownikValue(const QString& Analytic, const QString& Value) override {
        // The identifier box takes PESEL numbers, not NIP numbers.
        if (Same(Analytic, QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")))
            return NotNIP(Value);
        return TRuled_2022::GetFilterSlownikValue(Analytic, Value);
    }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            const QString root = QStringLiteral("ZAP3.");
            TFormRules r;
            r.Imie = root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
            r.Nazwisko = root + QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
            r.Filter = Boxes({"ZAP3_NumerIDOsReprezentujacej.Tekst",
                              "DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst", "ZAP3_NumerIBAN.Tekst",
                              "NumerIDNIP.Tekst"},
                             root);
            r.Lst({"NaczelnikAdresowaniaZgloszenia.Tekst"}, ltUSNaczelnik, root);
            r.Lst({"ZAP3_WalutaProwadzonRachun.Tekst"}, ltWaluty, root);
            r.Lst({"ZAP3_KrajSiedzibyBanku.Tekst"}, ltKrajWithoutPolska, root);
            r.Address(root + QStringLiteral("AdresOsobyFizycznej."));
            r.Address(root + QStringLiteral("ZAP3_AdresDoDoreczen."));
            // The form has three addresses, and each is registered with its own prefix.
            r.Address(root + QStringLiteral("ZAP3_AdresSkrytkiPocztowej."));
            // The e-mail box is exempted from the upper-case treatment that the currency box gets
            // its own exception for through UpperOverride.
            r.IgnoreUpper = Boxes({"ZAP3_Email.Tekst"}, root);
            r.UpperOverride = Boxes({"ZAP3_WalutaProwadzonRachun.Tekst"}, root);
            r.Blocks << QStringLiteral("2D745760-0009-474e-8F10-957C7CD847B3");
            r.StandardSendName = true;
            r.SendAliasOfSymbol = true;
            return r;
        }();
        return r;
    }
};

// The PIT-11's page among the users' questions, for the taxpayer and for the spouse.
inline const QString cPIT11HelpGUID = QStringLiteral("16e053dacd194f64a7b41e1f232d12b9");
inline const QString cPIT11HelpGUIDMalzonka = QStringLiteral("01c56e9dcad940d1a6c0a892a7bcb170");

// Payer forms the person copies from a document.
template <int Version> class TPIT11V_2022 : public TRuled_2022<uRozliczenie::TPIT11> {
public:
    TPIT11V_2022(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* Form)
        : TRuled_2022(Collection, Kogo, Form) {
        // A copy of a document received from the payer is not printed by default, so the flag is
        // cleared as soon as the form is made. TPITR_2022, TPIT40A11A_2022 and TPIT8C_2022 do the
        // same.
        SetPrintFormul(false);
    }
    // The only annex is the PIT-R. TPITR_2022::Create makes it through its annex branch, because
    // here the collection has an owner form.
    void CreateSubFormulCollections() override { AddCollections(this, {PITR_21}); }
    QString GetUserHelpGUID() override {
        return Kogo() == kogo_malzonka ? cPIT11HelpGUIDMalzonka : cPIT11HelpGUID;
    }

protected:
    const TFormRules& Rules() const override {
        // Each value of Version is a class of its own with its own static, so the rules of 28 and
        // 29 are never mixed. Every value other than 28 takes the literals of 29, so a further
        // version needs its own branch in both choices below, besides an alias and a line in the
        // registration.
        static const TFormRules r = [] {
            const QString root =
                Version == 28 ? QStringLiteral("PIT11wer28.PIT11.") : QStringLiteral("PIT11wer29.PIT11.");
            TFormRules r = PayerRules(root, Version == 28 ? "D8226A0B-4AF0-43aa-9821-9D5ADF6A3F7E"
                                                          : "54116915-C9BA-411c-8CE6-D336281B94B9");
            // Several PIT-11 of one person are told apart by their payer, in the tree and on the tabs.
            r.TreeDescription = root + QStringLiteral("NazwaOpisPlatnika.Tekst");
            return r;
        }();
        return r;
    }
};
using TPIT11_28_2022 = TPIT11V_2022<28>;
using TPIT11_29_2022 = TPIT11V_2022<29>;

class TPITR_2022 : public TRuled_2022<uRozliczenie::TPITR> {
public:
    TPITR_2022(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* Form)
        : TRuled_2022(Collection, Kogo, Form) {
        SetPrintFormul(false);
    }
    // One class plays two parts. In a collection without an owner form it is a top-level form,
    // made only for index PITR_21 and otherwise null. In a collection that belongs to a form it is
    // an annex, and MakeAnnex is given the PIT-11 interface to work with.
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
        if (!Collection->OwnerFormul())
            return Collection->FormulName().Index == PITR_21 ? MakeTop<TPITR_2022>(Collection, Kogo)
                                                             : nullptr;
        return MakeAnnex<TPITR_2022>(Collection, Kogo, {IDataTransferPIT11::IID});
    }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            TFormRules r =
                PayerRules(QStringLiteral("PITRwer21.PITR."), "96AE1F6D-FBDC-477c-890D-138296878FE7");
            r.TreeDescription = QStringLiteral("PITRwer21.PITR.NazwaOpisPlatnika.Tekst");
            return r;
        }();
        return r;
    }
};

class TPIT40A11A_2022 : public TRuled_2022<uRozliczenie::TPIT40A11A> {
public:
    TPIT40A11A_2022(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* Form)
        : TRuled_2022(Collection, Kogo, Form) {
        SetPrintFormul(false);
    }
    void GetFieldsOrderList(QStringList& List) override {
        const QString root = QStringLiteral("PIT40A11Awer21.PIT40A11A.");
        // True only when the PIT-40A box is not ticked and the PIT-11A box is. With both ticked or
        // neither ticked it is false, and the PIT-40A layout is shown. That gives four blocks when
        // p is true (6905, B573, AB8A, 5B9C) and five when it is false (6905, 9FCB, B573, A649,
        // AB8A).
        const bool p =
            !Ticked(DataTransferForm(), root + QStringLiteral("PIT40A11A_SkresleniePIT40A.Logiczny")) &&
            Ticked(DataTransferForm(), root + QStringLiteral("PIT40A11A_SkresleniePIT11A.Logiczny"));
        List << QStringLiteral("690537A1-8F5A-4678-A40A-6A47B37DA5E8");
        if (!p) List << QStringLiteral("9FCB04CA-8837-472c-BA2A-156E66529B30");
        List << QStringLiteral("B573C134-1AD0-400b-B134-F22C804BC669");
        if (!p) List << QStringLiteral("A6496AE0-9982-4763-A112-89237481420B");
        List << QStringLiteral("AB8A05C9-680D-46bf-9524-9CDE2536854F");
        if (p) List << QStringLiteral("5B9C56E9-3D69-43ea-95E2-BD352D53863D");
    }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            const QString root = QStringLiteral("PIT40A11Awer21.PIT40A11A.");
            // Null is passed for the block, because GetFieldsOrderList above supplies the blocks
            // from the ticks.
            TFormRules r = PayerRules(root, nullptr);
            r.TreeDescription = root + QStringLiteral("NazwaOpisPlatnika.Tekst");
            r.Disabled = Boxes({"PIT40A11A_SkreslenieRoczneObliczPodatku.Logiczny",
                                "PIT40A11A_SkreslenieInforOdOrgRentowego.Logiczny"},
                               root);
            return r;
        }();
        return r;
    }
};

class TPIT8C_2022 : public TRuled_2022<uRozliczenie::TPIT8C> {
public:
    TPIT8C_2022(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* Form)
        : TRuled_2022(Collection, Kogo, Form) {
        SetPrintFormul(false);
    }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            TFormRules r =
                PayerRules(QStringLiteral("PIT8Cwer11.PIT8C."), "712AE599-AE2E-466c-BCFB-72F1E22D9568");
            r.TreeDescription = QStringLiteral("PIT8Cwer11.PIT8C.NazwaOpisPlatnika.Tekst");
            return r;
        }();
        return r;
    }
};

namespace rules_2022_returns {
// Shared by the PIT/DZ and its continuation sheet, which differ in root and block. The root is
// repeated in every path, so the same function serves "PITDZ." and "PITDZZal.PITDZ.".
TFormRules PITDZRules(const QString& Root, const char* Block) {
    TFormRules r = PayerRules(Root, Block);
    // The children's PESEL boxes are numbered rows, with %1 standing for the row number from 1 to
    // 4. They are added to the identifier box that PayerRules has set.
    r.Filter +=
        Rows(Root + QStringLiteral("PITDZ_DaneIdentyfikacyjneDziecka[%1].PITDZ_PESELDziecka.Tekst"), 1, 4);
    r.Lst({"UrzadSkarbowy.Tekst"}, ltUS, Root);
    r.Address(Root + QStringLiteral("AdresOsobyFizycznej."));
    r.StandardSendName = true;
    r.SendAliasOfSymbol = true;
    return r;
}
} // namespace rules_2022_returns

void TPITDZ_2022::CreateSubFormulCollections() {
    AddCollections(this, {PITDZZ, ORDZU, UPO});
}
const TFormRules& TPITDZ_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r = PITDZRules(QStringLiteral("PITDZ."), "EDADE46A-539C-4439-B354-EF4BCE4C580F");
        // The boxes for filing and correction are set here and not in PITDZRules, since the
        // continuation sheet, which uses the same function, gets none.
        r.Zlozenie = QStringLiteral("PITDZ.PITDZ_CelZlozInform.ZlozenieInform.Logiczny");
        r.Korekta = QStringLiteral("PITDZ.PITDZ_CelZlozInform.KorektaInform.Logiczny");
        return r;
    }();
    return r;
}

class TPITDZZ_2022 : public TRuled_2022<uRozliczenie::TPITDZ> {
public:
    using TRuled_2022::TRuled_2022;
    // Made only as an annex, through the PIT/DZ interface. It is registered with this function
    // directly and not through Top.
    static std::unique_ptr<TPITFormul> Create(TFormulCollection* Collection, TKogoDanePIT Kogo) {
        return MakeAnnex<TPITDZZ_2022>(Collection, Kogo, {IDataTransferPITDZ::IID});
    }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r =
            PITDZRules(QStringLiteral("PITDZZal.PITDZ."), "1D42D0AA-1A0C-4c80-8432-D976D55F0343");
        return r;
    }
};

class TPITOP_2022 : public TRuled_2022<uRozliczenie::TPITOP> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override { AddCollections(this, {UPO}); }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            const QString root = QStringLiteral("PITOP.");
            TFormRules r = PayerRules(root, "A633B688-0D20-420b-B08C-1E1F4CC5B16A");
            // The KRS number of the organisation is filtered as well, next to the person's
            // identifier. Here the organisation's boxes sit under DaneOPP, so OPPGroup with its
            // fixed paths cannot be used and the group is written out.
            r.Filter += Boxes({"DaneOPP.KRSOPP.Tekst"}, root);
            r.Lst({"UrzadSkarbowy.Tekst"}, ltUS, root);
            r.Lst({"DaneOPP.KRSOPP.Tekst", "DaneOPP.NazwaOPP.Tekst"}, ltOPP, root);
            r.Group({"DaneOPP.KRSOPP.Tekst", "DaneOPP.NazwaOPP.Tekst", "CelSzczegolowyOPP.Tekst"}, root);
            r.StandardSendName = true;
            r.SendAliasOfSymbol = true;
            return r;
        }();
        return r;
    }
};

class TPITOPBIS_2022 : public TRuled_2022<uRozliczenie::TPITOPBIS> {
public:
    using TRuled_2022::TRuled_2022;
    // Keeps the form out of the tree. Its rules hold nothing but a block, the same one as that of
    // TPITOP_2022, so a change of that identifier has to be made in both places.
    bool GetVisibleOnTreeView() override { return false; }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            TFormRules r;
            r.Blocks << QStringLiteral("A633B688-0D20-420b-B08C-1E1F4CC5B16A");
            return r;
        }();
        return r;
    }
};

// ---------------------------------------------------------------- DSF-1, PIT-CSR, PIT-RB, APA-P, NIP-7

namespace rules_2022_returns {
TFormRules StatementRules(const char* Prefix, const char* Purpose, const char* Filing,
                          const char* Correction) {
    // The dot is added here, so Prefix is given without one, unlike the Root of the other helpers.
    // "DSF1" with purpose "DSF1_CelZlozenia" and filing "ZlozenieDeklaracji.Logiczny" gives
    // "DSF1.DSF1_CelZlozenia.ZlozenieDeklaracji.Logiczny".
    const QString root = QLatin1String(Prefix) + u'.';
    TFormRules r = PayerRules(root, nullptr);
    r.Zlozenie = root + QLatin1String(Purpose) + u'.' + QLatin1String(Filing);
    r.Korekta = root + QLatin1String(Purpose) + u'.' + QLatin1String(Correction);
    r.Lst({"UrzadSkarbowy.Tekst"}, ltUS, root);
    r.StandardSendName = true;
    r.SendAliasOfSymbol = true;
    return r;
}
} // namespace rules_2022_returns

class TDSF1_2022 : public TRuled_2022<uRozliczenie::TDSF1> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override { AddCollections(this, {ORDZU, USPW1, USPW2, UPO}); }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            TFormRules r = StatementRules("DSF1", "DSF1_CelZlozenia", "ZlozenieDeklaracji.Logiczny",
                                          "KorektaDeklaracji.Logiczny");
            r.Address(QStringLiteral("DSF1.AdresOsobyFizycznej."));
            // StatementRules passes no block on, so a form with a fixed block adds it here.
            // PIT-CSR and PIT-RB add none and compute theirs instead.
            r.Blocks << QStringLiteral("23D4D38A-743E-4216-B334-25D5658D489C");
            return r;
        }();
        return r;
    }
};

void TPITCSR_2022::CreateSubFormulCollections() {
    AddCollections(this, {ORDZU, UPO});
}
const TFormRules& TPITCSR_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r = StatementRules("PITCSR", "PITCSR_CelZlozInform", "ZlozenieInform.Logiczny",
                                      "KorektaInform.Logiczny");
        r.PESELFilter = true;
        // The two boxes that decide which blocks are shown. Their paths are written in full, so no
        // root is passed to Boxes.
        r.Disabled = Boxes({"PITCSR.SkresleniePITCSR.Logiczny", "PITCSR.SkresleniePITCSRS.Logiczny"});
        return r;
    }();
    return r;
}
// The first block is there in every case. Each of the other two disappears when its own box is
// ticked: no tick gives three blocks, one tick two, and both ticks leave only the first.
void TPITCSR_2022::GetFieldsOrderList(QStringList& List) {
    List << QStringLiteral("7B03019F-8434-470a-8390-A5E3A7EA7A66");
    if (!Ticked(DataTransferForm(), QStringLiteral("PITCSR.SkresleniePITCSR.Logiczny")))
        List << QStringLiteral("1B32DE5A-5177-4f92-BC46-B1E2AE571F10");
    if (!Ticked(DataTransferForm(), QStringLiteral("PITCSR.SkresleniePITCSRS.Logiczny")))
        List << QStringLiteral("9830C481-955C-4b16-8B01-571D37AF3F8F");
}
// Chooses by the text of a single box, where "-1" is the ticked state. Ticked means that the
// PIT-CSRS is struck out, so the name is PCSR_1.DigX; any other text, an empty one included, gives
// PCSRS_1.DigX. The other box is not consulted.
QString TPITCSR_2022::GetDIGXName() const {
    return FieldText(DataTransferForm(), QStringLiteral("PITCSR.SkresleniePITCSRS.Logiczny")) ==
                   QLatin1String("-1")
               ? QStringLiteral("PCSR_1.DigX")
               : QStringLiteral("PCSRS_1.DigX");
}

void TPITRB_2022::CreateSubFormulCollections() {
    AddCollections(this, {ORDZU, UPO});
}
const TFormRules& TPITRB_2022::Rules() const {
    static const TFormRules r = [] {
        TFormRules r = StatementRules("PITRB", "PITRB_CelZlozInform", "ZlozenieInform.Logiczny",
                                      "KorektaInform.Logiczny");
        r.PESELFilter = true;
        r.Address(QStringLiteral("PITRB.AdresOsobyFizycznej."));
        r.Disabled = Boxes({"PITRB.SkresleniePITRB.Logiczny", "PITRB.SkresleniePITRBS.Logiczny"});
        return r;
    }();
    return r;
}
void TPITRB_2022::GetFieldsOrderList(QStringList& List) {
    // One tick governs two blocks that are not next to each other, so it is read once and used
    // twice. With neither box ticked the list has five blocks; with only the PIT-RB box ticked it
    // has three, starting DEFA, 3F06 and 263F.
    const bool rb = !Ticked(DataTransferForm(), QStringLiteral("PITRB.SkresleniePITRB.Logiczny"));
    List << QStringLiteral("DEFA36EE-63B8-4f95-A28A-DE3F2623DEE1");
    if (rb) List << QStringLiteral("9244F3E7-9F2F-4d3e-9DDD-278FA35E3074");
    List << QStringLiteral("3F06E1CD-2C5F-4366-A3DC-636BEB614A14");
    if (rb) List << QStringLiteral("76563389-236E-4ce4-9312-02081915DF17");
    if (!Ticked(DataTransferForm(), QStringLiteral("PITRB.SkresleniePITRBS.Logiczny")))
        List << QStringLiteral("263F620B-3436-4385-9556-397A111FDD6E");
}
// The same choice as in TPITCSR_2022: only the text "-1" in the PIT-RBS box gives PRB_1.DigX, and
// an empty box leads to PRBS_1.DigX.
QString TPITRB_2022::GetDIGXName() const {
    return FieldText(DataTransferForm(), QStringLiteral("PITRB.SkresleniePITRBS.Logiczny")) ==
                   QLatin1String("-1")
               ? QStringLiteral("PRB_1.DigX")
               : QStringLiteral("PRBS_1.DigX");
}

class TAPAP_2022 : public TRuled_2022<uRozliczenie::TAPAP> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override { AddCollections(this, {APAPZ, UPO}); }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            TFormRules r;
            const QString root = QStringLiteral("APAP.");
            r.Filter =
                Boxes({"DaneIdentOsFiz.IdPESELLubNIP.Tekst", "APAP_PodmPowiaz[1].APAP_IdentPodatkNIP.Tekst",
                       "APAP_PodmPowiaz[2].APAP_IdentPodatkNIP.Tekst"},
                      root);
            r.Imie = root + QStringLiteral("DaneIdentOsFiz.Imie.Tekst");
            r.Nazwisko = root + QStringLiteral("DaneIdentOsFiz.Nazwisko.Tekst");
            r.Zlozenie = root + QStringLiteral("APAP_CelZlozenia.ZlozenieSprawozd.Logiczny");
            r.Korekta = root + QStringLiteral("APAP_CelZlozenia.KorektaSprawozd.Logiczny");
            // The form has two rows of related entities, numbered from 1, and each gets the same
            // rules. For n = 1 the prefix is "APAP.APAP_PodmPowiaz[1].", with the closing dot that
            // Address and Lst need. The Filter list above names the same two rows by hand, so a
            // third row would have to be added in both places.
            for (int n = 1; n <= 2; ++n) {
                const QString row = root + QStringLiteral("APAP_PodmPowiaz[%1].").arg(n);
                r.Address(row);
                // The country that issued the identifier is chosen from a list without Poland, but
                // the country of the address below from the full one.
                r.Lst({"APAP_KrajWydanNumerIdent.Tekst"}, ltKrajWydaniaISOMfWithoutPolska, row);
                r.Lst({"Kraj.Tekst"}, ltKrajWydaniaISOMf, row);
                r.Lst({"APAP_RodzNumerIdent.Tekst"}, ltRodzajID, row);
            }
            r.Blocks << QStringLiteral("088CF4AF-360F-4ecf-825F-0D532547F145");
            r.StandardSendName = true;
            r.SendAliasOfSymbol = true;
            return r;
        }();
        return r;
    }
};

class TNIP7_2022 : public TRuled_2022<uRozliczenie::TNIP7> {
public:
    using TRuled_2022::TRuled_2022;
    void CreateSubFormulCollections() override { AddCollections(this, {NIP7B2_5, NIP7C3_5, NIP7D2_5, UPO}); }

protected:
    const TFormRules& Rules() const override {
        static const TFormRules r = [] {
            TFormRules r;
            const QString root = QStringLiteral("NIP7wer6.NIP7.");
            r.Filter = Boxes({"NIP7_IdNIP.Tekst",
                              "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_NIPProwadzDokumRachunk.Tekst",
                              "NIP7_NumerIDOsReprezentujacej.Tekst", "RachBankOsob.NrRachBank.Tekst",
                              "RachBankDoZwrotPodatNadpl.NrRachBank.Tekst",
                              "RachBankPozostProwadzDzialaln.NrRachBank.Tekst"},
                             root);
            r.Imie = root + QStringLiteral("DaneIdentOsFiz.Imie.Tekst");
            r.Nazwisko = root + QStringLiteral("DaneIdentOsFiz.Nazwisko.Tekst");
            // This form has no filing and correction boxes as such. The box for a first
            // identification stands in for filing and the one for an update stands in for
            // correction.
            r.Zlozenie = root + QStringLiteral("NIP7_PrzeznFormul.ZgloszenIdent.Logiczny");
            r.Korekta = root + QStringLiteral("NIP7_PrzeznFormul.ZgloszenAktual.Logiczny");
            r.Lst({"PozostDaneIdentOsFiz.DokStwierdzTozsamosc.RodzDokStwierdzTozsamosc.Tekst"},
                  ltRodzajDokumentuTozsamosci, root);
            r.Lst({"NIP7_NazwOrgProwEwidLubRejestr.Tekst"}, ltNazwaOrganuProwadzacegoEwidencjeLubRejestr,
                  root);
            r.Lst({"NIP7_NazwEwidLubRejestr.Tekst"}, ltNazwaEwidencjiLubRejestru, root);
            r.Lst({"NaczelnikAdresowaniaZgloszenia.Tekst"}, ltUSNaczelnik, root);
            r.Lst({"NrIdWInnychKrajach.KrajWydaniaNrId.Tekst", "RachBankOsob.KrajSiedzibyBanku.Tekst",
                   "RachBankDoZwrotPodatNadpl.KrajSiedzibyBanku.Tekst",
                   "RachBankPozostProwadzDzialaln.KrajSiedzibyBanku.Tekst"},
                  ltKrajWithoutPolska, root);
            r.Lst({"RachBankOsob.WalutaProwadzonRachun.Tekst",
                   "RachBankDoZwrotPodatNadpl.WalutaProwadzonRachun.Tekst",
                   "RachBankPozostProwadzDzialaln.WalutaProwadzonRachun.Tekst"},
                  ltWaluty, root);
            r.UpperOverride = Boxes({"RachBankOsob.WalutaProwadzonRachun.Tekst",
                                     "RachBankDoZwrotPodatNadpl.WalutaProwadzonRachun.Tekst",
                                     "RachBankPozostProwadzDzialaln.WalutaProwadzonRachun.Tekst"},
                                    root);
            // Every address of the form gets the same rules, so only the names of the elements are
            // listed, and the loop adds the root and the closing dot. The further places of
            // business are numbered rows, of which there are three.
            for (const char* node :
                 {"AdresOsobyFizycznej", "AdresStalegoWykonywDzialaln", "NIP7_AdresPrzechowDokumentRach",
                  "NIP7_AdresDoDoreczen", "NIP7_AdresSkrytkiPocztowej", "AdresPozostWykonywDzialaln[1]",
                  "AdresPozostWykonywDzialaln[2]", "AdresPozostWykonywDzialaln[3]"})
                r.Address(root + QLatin1String(node) + u'.');
            r.IgnoreUpper = Boxes({"Email.Tekst"}, root);
            // ElementSlownik looks for the bare name of the element, and
            // "NIP7_NazwaLubNazwProwadzDokumRachunk" is not in its table. The dictionaries of the
            // accounting office's name and first name are therefore given by hand, under the
            // upper-cased full path.
            r.CustomSlownik.insert(
                (root +
                 QStringLiteral(
                     "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_NazwaLubNazwProwadzDokumRachunk.Tekst"))
                    .toUpper(),
                QStringLiteral("Nazwy lub nazwiska"));
            r.CustomSlownik.insert(
                (root + QStringLiteral(
                            "NIP7_BiuroRachLubInnyPodmProwadzDokumRach.NIP7_ImieProwadzDokumRachunk.Tekst"))
                    .toUpper(),
                QStringLiteral("Imiona"));
            r.Blocks << QStringLiteral("319D079E-2C27-4b07-9B4A-2EED7B75E946");
            r.StandardSendName = true;
            r.SendAliasOfSymbol = true;
            return r;
        }();
        return r;
    }
};

// ---------------------------------------------------------------- registration

namespace rules_2022_returns {
// Turns MakeTop into a plain function with the signature the registration expects, for classes
// that need no check of the form's version.
template <class T> std::unique_ptr<TPITFormul> Top(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    return MakeTop<T>(Collection, Kogo);
}
// One class name serves the versions of a payer form; only the year's version has rules.
template <class T> TPITFormulFactory Version(TRyco_2022 Kind) {
    // Kind is captured by value, because the returned factory outlives this call. A form of
    // another version gives null and not an object with rules for the wrong boxes.
    return [Kind](TFormulCollection* Collection, TKogoDanePIT Kogo) -> std::unique_ptr<TPITFormul> {
        return Collection->FormulName().Index == int(Kind) ? MakeTop<T>(Collection, Kogo) : nullptr;
    };
}
} // namespace rules_2022_returns

void rules_2022::RegisterReturnClasses() {
    // The text is the name under which the class is looked up, and it need not equal the C++ name:
    // TPIT36_2022 leads to TPIT36N_2022, and PIT-28 and PIT-36L do likewise. Renaming a C++ class
    // must therefore leave these texts alone.
    RegisterFormClass(QStringLiteral("TPIT37_2022"), Top<TPIT37_2022>);
    RegisterFormClass(QStringLiteral("TPIT36_2022"), Top<TPIT36N_2022>);
    RegisterFormClass(QStringLiteral("TPIT36S_2022"), Top<TPIT36S_2022>);
    RegisterFormClass(QStringLiteral("TPIT36L_2022"), Top<TPIT36LN_2022>);
    RegisterFormClass(QStringLiteral("TPIT36LS_2022"), Top<TPIT36LS_2022>);
    RegisterFormClass(QStringLiteral("TPIT38_2022"), Top<TPIT38_2022>);
    RegisterFormClass(QStringLiteral("TPIT39_2022"), Top<TPIT39_2022>);
    RegisterFormClass(QStringLiteral("TPIT28_2022"), Top<TPIT28N_2022>);
    RegisterFormClass(QStringLiteral("TPIT28S_2022"), Top<TPIT28S_2022>);
    RegisterFormClass(QStringLiteral("TPIT16A_2022"), Top<TPIT16A_2022>);
    RegisterFormClass(QStringLiteral("TPITCFC_2022"), Top<TPITCFC_2022>);
    RegisterFormClass(QStringLiteral("TZAP3_2022"), Top<TZAP3_2022>);
    RegisterFormClass(QStringLiteral("TNIP7_2022"), Top<TNIP7_2022>);
    RegisterFormClass(QStringLiteral("TDSF1_2022"), Top<TDSF1_2022>);
    RegisterFormClass(QStringLiteral("TAPAP_2022"), Top<TAPAP_2022>);
    RegisterFormClass(QStringLiteral("TPITOP_2022"), Top<TPITOP_2022>);
    RegisterFormClass(QStringLiteral("TPITOPBIS_2022"), Top<TPITOPBIS_2022>);
    RegisterFormClass(QStringLiteral("TPITCSR_2022"), Top<TPITCSR_2022>);
    RegisterFormClass(QStringLiteral("TPITRB_2022"), Top<TPITRB_2022>);
    RegisterFormClass(QStringLiteral("TPITDZ_2022"), Top<TPITDZ_2022>);
    RegisterFormClass(QStringLiteral("TPITDZZ_2022"), TPITDZZ_2022::Create);
    // Both names lead to the same function, which decides by the owner of the collection whether a
    // top-level form or an annex is made.
    RegisterFormClass(QStringLiteral("TPITR_21_2022"), TPITR_2022::Create);
    RegisterFormClass(QStringLiteral("TPITR_2022"), TPITR_2022::Create);
    RegisterFormClass(
        QStringLiteral("TPIT11_2022"),
        [](TFormulCollection* c, TKogoDanePIT k) -> std::unique_ptr<TPITFormul> {
            // One registered name covers two classes, chosen by the index of the collection's
            // form; any other version yields null. The two help identifiers given at the end are
            // the same constants that GetUserHelpGUID returns.
            if (c->FormulName().Index == PIT11_28) return MakeTop<TPIT11_28_2022>(c, k);
            if (c->FormulName().Index == PIT11_29) return MakeTop<TPIT11_29_2022>(c, k);
            return nullptr;
        },
        cPIT11HelpGUID, cPIT11HelpGUIDMalzonka);
    RegisterFormClass(QStringLiteral("TPIT40A11A_2022"), Version<TPIT40A11A_2022>(PIT40A11A_21));
    RegisterFormClass(QStringLiteral("TPIT8C_2022"), Version<TPIT8C_2022>(PIT8C_11));
}

// Registers the annexes and then the returns, so a single call makes all the year's classes known.
void RejestrujKlasyRozliczenia2022() {
    rules_2022::RegisterAnnexClasses();
    rules_2022::RegisterReturnClasses();
}

namespace rules_2022 {

// Finds the dictionary of a box from the name of its element, the last part but one of the path.
// "PIT38.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst" has the parts PIT38,
// DaneIdentyfikacyjneOsobyFizycznej, Imie and Tekst; "IMIE" is looked up and gives "Imiona". An
// element missing from the table gives an empty string.
QString ElementSlownik(const QString& Analytic) {
    static const QHash<QString, QString> byElement = [] {
        QHash<QString, QString> m;
        const auto put = [&m](std::initializer_list<const char*> Elements, const char* Slownik) {
            for (const char* e : Elements)
                m.insert(QString::fromLatin1(e).toUpper(), QString::fromUtf8(Slownik));
        };
        put({"Nazwisko"}, "Nazwiska");
        put({"Imie", "ImiePierwsze", "ImieDrugie"}, "Imiona");
        put({"NumerID", "NIP", "PESEL"}, "Identyfikatory podatkowe");
        put({"DataUr", "DataUrodzenia"}, "Daty urodzenia");
        put({"Ulica"}, "Ulice");
        put({"NrDomu"}, "Numery domów");
        put({"NrLokalu"}, "Numery lokali");
        put({"KodPocztowy"}, "Kody pocztowe");
        put({"Miejscowosc"}, "Miejscowości");
        put({"Poczta"}, "Urzędy pocztowe");
        put({"Gmina"}, "Gminy");
        put({"Powiat"}, "Powiaty");
        put({"Wojewodztwo"}, "Województwa");
        put({"Kraj"}, "Kraje");
        put({"Telefon"}, "Telefony");
        put({"Faks", "Fax"}, "Faxy");
        put({"Email", "EMail"}, "Adresy e-mail");
        put({"Obywatelstwo"}, "Obywatelstwa");
        put({"REGON"}, "Numery REGON");
        put({"NrRachunku", "NumerRachunku", "Rachunek"}, "Numery kont bankowych");
        return m;
    }();
    const QStringList parts = Analytic.split(u'.');
    // A path without a dot has no last part but one, and the index below would be negative.
    if (parts.size() < 2) return {};
    // The whole element name has to match. "ZAP3_Email" does not find the entry for "Email", so
    // boxes with a form prefix get their dictionary only when the form's own rules name it.
    return byElement.value(parts[parts.size() - 2].toUpper());
}

} // namespace rules_2022
