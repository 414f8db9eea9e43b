/*
 * Checks the rules the 2022 forms answer by: captions, creation of annexes, formats, list types,
 * sending names and the keyboard order of blocks. The fixture registers the form classes and gives
 * the core its module before a test builds a settlement. Add makes a return, AddAnnex hangs an
 * annex under it, and Tick and SetText fill the boxes that the rules read. Order then asks a form
 * for its block names, and BlockBoxes reads the resource behind each name into box paths, which
 * the tests count, compare and look up in the form.
 */
#include "year_fakes.h"

#include "settlement/rules_2022.h"

#include "calc/framework/resources.h"

#include <gtest/gtest.h>

using rules_2022::CollectionOfKind;
using TBoxSetForTest = QSet<QString>;

namespace {

// The test framework makes a new fixture for each test, so no test sees another's module or core.
// Settlements are locals of the test bodies and are destroyed before the Module and Core they use.
struct TRulesFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    void SetUp() override {
        // Runs again before each test of the fixture, so registering the same classes repeatedly
        // must do no harm.
        RejestrujKlasyRozliczenia2022();
        Core.Module = &Module;
    }
};

// The enum value is used as the index into cFormulSymbols, so the table and TRyco_2022 have to
// keep the same order. A wrong order would hand out another kind's collection without any error
// here.
TFormulCollection* Top(TRozliczenie& r, TRyco_2022 kind) {
    return r.FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(kind)].Symbol);
}

// Gives null both when the settlement has no collection of the kind and when the class refuses to
// make the form. Tests that go on to use the result assert it first.
TPITFormul* Add(TRozliczenie& r, TRyco_2022 kind, TKogoDanePIT kogo) {
    TFormulCollection* c = Top(r, kind);
    return c ? c->AddExternal(kogo) : nullptr;
}

// Like Add, but the collection is looked up under the owner. Since null can mean a missing
// collection or a refusal, a test that has to tell the two apart asks CollectionOfKind itself.
TPITFormul* AddAnnex(TPITFormul* owner, TRyco_2022 kind, TKogoDanePIT kogo) {
    TFormulCollection* c = CollectionOfKind(owner, kind);
    return c ? c->AddExternal(kogo) : nullptr;
}

void Tick(TPITFormul* f, const QString& path, bool value = true) {
    auto item = f->DataTransferForm()->FindItemByAnalytic(path);
    // A fatal assertion leaves only this helper, not the calling test, which runs on with the box
    // unset. The path in the message tells which box was not found.
    ASSERT_TRUE(item) << path.toStdString();
    item->SetAsBool(value);
}

// Writes through SetAsText, so the value is given as the text of the box whatever its type: the
// annex number "1" goes into a Liczba box the same way as a name into a Tekst box.
void SetText(TPITFormul* f, const QString& path, const QString& value) {
    auto item = f->DataTransferForm()->FindItemByAnalytic(path);
    ASSERT_TRUE(item) << path.toStdString();
    item->SetAsText(value);
}

// Asks the form anew at each call. The order depends on boxes, on the owner and on other annexes,
// so tests call it again after each change instead of keeping an earlier list.
QStringList Order(TPITFormul* f) {
    QStringList l;
    f->GetFieldsOrderList(l);
    return l;
}

// The boxes of a block as the form view reads them.
QStringList BlockBoxes(const QString& id) {
    // The resource is read as windows-1250 text with CRLF line ends, one box path to a line; empty
    // lines are skipped.
    const QString text = LoadResourceTextByCodec(FieldOrderResourceName(id), "windows-1250");
    QStringList out;
    for (QString line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        // Braces around a whole line are dropped, and the text is trimmed again because blanks may
        // stand inside them: " { PITO.Rok.Rok } " becomes "PITO.ROK.ROK". Upper case makes paths
        // from different blocks comparable, so expected paths in the tests are written in
        // capitals.
        if (line.startsWith(u'{') && line.endsWith(u'}')) line = line.mid(1, line.size() - 2);
        out << line.trimmed().toUpper();
    }
    return out;
}

// Ways of taxation that the rules read from the owner. PIT-37 paths start at PIT37 and PIT-36
// paths at rPIT36.PIT36, so the box of one return is not found in the other, although the tail of
// the path is the same.
const QString cJoint37 = QStringLiteral(
    "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny");
const QString cIndiv37 =
    QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");
const QString cIndiv36 =
    QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny");

} // namespace

TEST_F(TRulesFixture, EveryRuleClassOfTheYearIsRegistered) {
    for (const char* name :
         {"TPIT37_2022",    "TPIT36_2022",    "TPIT36S_2022",   "TPIT36L_2022",    "TPIT36LS_2022",
          "TPIT38_2022",    "TPIT39_2022",    "TPIT28_2022",    "TPIT28S_2022",    "TPIT16A_2022",
          "TPITCFC_2022",   "TZAP3_2022",     "TNIP7_2022",     "TDSF1_2022",      "TAPAP_2022",
          "TUPO_2022",      "TPITOP_2022",    "TPITOPBIS_2022", "TPITCSR_2022",    "TPITRB_2022",
          "TPITDZ_2022",    "TPIT11_2022",    "TPITR_2022",     "TPIT40A11A_2022", "TPIT8C_2022",
          "TPITO_2022",     "TPITB_2022",     "TPITBR_2022",    "TPITZ_2022",      "TPITZG_2022",
          "TPITDS_2022",    "TPITM_2022",     "TPITD_2022",     "TPIT2K_2022",     "TPIT28B_2022",
          "TPITWZR_2022",   "TORDZU_2022",    "TSSER_2022",     "TSSEA_2022",      "TSSERA_2022",
          "TUSPW1_2022",    "TUSPW2_2022",    "TPITMIT_2022",   "TPITNZI_2022",    "TPITPM_2022",
          "TPITIP_2022",    "TPITSE_2022",    "TPITWZ_2022",    "TPITCFI_2022",    "TAPAPZ_2022",
          "TNIP7B2_5_2022", "TNIP7C3_5_2022", "TNIP7D2_5_2022", "TPITDZZ_2022"})
        EXPECT_TRUE(FindFormClass(QString::fromLatin1(name))) << name;
    // Every top-level collection of the settlement has its class.
    TRozliczenie_2022 r(&Core, rrPodatnika);
    // The names above are a fixed list; this loop starts from the settlement instead, so a
    // collection that names an unregistered class fails even when nobody added it to the list. It
    // covers top-level collections only, as annex collections hang under forms not made here.
    for (int i = 0; i < r.FormulCollections().Count(); ++i) {
        const QString cls = r.FormulCollections().Items(i)->PITFormulClass();
        EXPECT_TRUE(FindFormClass(cls)) << cls.toStdString();
    }
}

TEST_F(TRulesFixture, CaptionRules) {
    {
        TRozliczenie_2022 r(&Core, rrPodatnika);
        TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
        ASSERT_TRUE(pit37);
        // With one person in the settlement the return and its PIT/O carry the bare form name. In
        // a joint settlement the word for both is added, and in a separate one the word for the
        // person.
        EXPECT_EQ(pit37->GetCaption(), QStringLiteral("PIT-37"));
        TPITFormul* upo = AddAnnex(pit37, UPO, kogo_podatnika);
        ASSERT_TRUE(upo);
        EXPECT_EQ(upo->GetCaption(), QStringLiteral("UPO podatnika")); // rule C names the person even here
        TPITFormul* pito = AddAnnex(pit37, PITO, kogo_podatnika);
        ASSERT_TRUE(pito);
        EXPECT_EQ(pito->GetCaption(), QStringLiteral("PIT/O"));
    }
    {
        TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
        TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
        ASSERT_TRUE(pit37);
        EXPECT_EQ(pit37->GetCaption(), QStringLiteral("PIT-37 wspólny"));
        EXPECT_EQ(AddAnnex(pit37, UPO, kogo_podatnika)->GetCaption(), QStringLiteral("UPO wspólny"));
        EXPECT_EQ(AddAnnex(pit37, ORDZU, kogo_podatnika)->GetCaption(), QStringLiteral("ORD-ZU wspólny"));
        EXPECT_EQ(AddAnnex(pit37, PITO, kogo_podatnika)->GetCaption(), QStringLiteral("PIT/O wspólny"));
        // A PIT-28 in a joint settlement still belongs to one person, so its caption names the
        // spouse, unlike the PIT-37 above, which the two share.
        TPITFormul* pit28 = Add(r, PIT28, kogo_malzonka);
        ASSERT_TRUE(pit28);
        EXPECT_EQ(pit28->GetCaption(), QStringLiteral("PIT-28 małżonka"));
        // A PIT/O under a PIT-28 keeps the person word in a joint settlement.
        EXPECT_EQ(AddAnnex(pit28, PITO, kogo_malzonka)->GetCaption(), QStringLiteral("PIT/O małżonka"));
    }
    {
        TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
        TPITFormul* pit37 = Add(r, PIT37, kogo_malzonka);
        ASSERT_TRUE(pit37);
        EXPECT_EQ(pit37->GetCaption(), QStringLiteral("PIT-37 małżonka"));
        // On a return of separate spouses the surname row is not shown. The next test finds the
        // same for PIT/D and PIT/2K.
        EXPECT_FALSE(pit37->SubFieldsIsVisible(
            QStringLiteral("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")));
    }
}

// PIT/D and PIT/2K follow one rule for the two persons of a return: the identifiers filtered, and on a
// settlement of spouses no taxpayer's surname and no spouse's block.
TEST_F(TRulesFixture, PersonsAnnexesHideTheSurnameAndSpouseBlockOfAJointSettlement) {
    // Each kind comes with the first word of its box paths. That word is not the prefix of the
    // block names, which is taken from FormulName().Symbol further down.
    for (const auto& [kind, symbol] :
         {std::pair{PITD, QStringLiteral("PITD")}, std::pair{PIT2K, QStringLiteral("PIT2K")}}) {
        for (TDataTransfer_RodzajRozliczenia rodzaj : {rrPodatnika, rrMalzonkowRazem, rrMalzonkowOsobno}) {
            SCOPED_TRACE(symbol.toStdString() + " " + std::to_string(int(rodzaj)));
            TRozliczenie_2022 r(&Core, rodzaj);
            // Forms are added in six settlements here and no state is ever read, so saving the
            // undo history is switched off.
            r.SetUndoRedoSaveEnabled(false);
            TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
            ASSERT_TRUE(pit36);
            TPITFormul* annex = AddAnnex(pit36, kind, kogo_podatnika);
            ASSERT_TRUE(annex);
            // True for the joint and the separate settlement alike: what matters is that there are
            // two persons, not how they are taxed.
            const bool spouses = rodzaj != rrPodatnika;
            EXPECT_EQ(
                annex->SubFieldsIsVisible(
                    symbol + QStringLiteral(".Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst")),
                !spouses);
            // The first name stays visible in all three kinds, which shows that the rule picks out
            // the surname and does not hide the whole identification block.
            EXPECT_TRUE(annex->SubFieldsIsVisible(
                symbol + QStringLiteral(".Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst")));
            EXPECT_TRUE(annex->FilterChar(
                symbol + QStringLiteral(".Malzonek.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")));
            const QStringList order = Order(annex);
            ASSERT_GE(order.size(), 2);
            // Block 2 is the spouse's. It is named only for a single taxpayer, while block 1 comes
            // first in every kind.
            EXPECT_EQ(order.contains(FieldOrderBlockID(annex->FormulName().Symbol, QStringLiteral("2"))),
                      !spouses);
            EXPECT_EQ(order.first(), FieldOrderBlockID(annex->FormulName().Symbol, QStringLiteral("1")));
        }
    }
}

TEST_F(TRulesFixture, AnnexCreationFollowsThePersonRules) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
    ASSERT_TRUE(pit36);
    // Joint PIT-36: the UPO is made for the asked person.
    TPITFormul* upo = AddAnnex(pit36, UPO, kogo_malzonka);
    ASSERT_TRUE(upo);
    // The return is held by the taxpayer and the spouse was asked for: the annex takes the person
    // asked for, not the owner's. The PIT-38 below does the opposite.
    EXPECT_EQ(upo->Kogo(), kogo_malzonka);
    // PIT/B is kept per person: two for the taxpayer, one for the spouse.
    TPITFormul* b1 = AddAnnex(pit36, PITB, kogo_podatnika);
    TPITFormul* b2 = AddAnnex(pit36, PITB, kogo_podatnika);
    TPITFormul* b3 = AddAnnex(pit36, PITB, kogo_malzonka);
    ASSERT_TRUE(b1 && b2 && b3);
    // Two annexes of one person must stand on different data forms; on a shared one, typing into
    // the first would change the second.
    EXPECT_NE(b1->DataTransferForm(), b2->DataTransferForm());
    EXPECT_EQ(b3->Kogo(), kogo_malzonka);
    // PIT/D only for the owner's person.
    EXPECT_FALSE(AddAnnex(pit36, PITD, kogo_malzonka));
    // The same collection does make the annex for the taxpayer, so the refusal just above came
    // from the person and not from a missing collection.
    EXPECT_TRUE(AddAnnex(pit36, PITD, kogo_podatnika));

    // A PIT-38 takes its own person whatever is asked.
    TPITFormul* pit38 = Add(r, PIT38, kogo_podatnika);
    ASSERT_TRUE(pit38);
    TPITFormul* upo38 = AddAnnex(pit38, UPO, kogo_malzonka);
    ASSERT_TRUE(upo38);
    // The spouse was asked for, but a PIT-38 is one person's return, so its UPO takes the person
    // of the owner.
    EXPECT_EQ(upo38->Kogo(), kogo_podatnika);
    // No SSE-R under a PIT-38: it has no such collection, and the class refuses the owner anyway.
    EXPECT_FALSE(CollectionOfKind(pit38, SSER));
    // Under a PIT-36 the same call succeeds, so the null collection above is a property of the
    // PIT-38 and not of the kind SSER.
    EXPECT_TRUE(AddAnnex(pit36, SSER, kogo_podatnika));

    // A DSF-1 collection under an owner makes nothing; a second top-level return on the same form neither.
    TFormulCollection* pit38s = Top(r, PIT38);
    // FindFormClass gives back the function that makes the form, and calling it directly goes past
    // AddExternal. The taxpayer's PIT-38 was added above, so the class itself has to answer null
    // for a second one.
    EXPECT_FALSE(FindFormClass(QStringLiteral("TPIT38_2022"))(pit38s, kogo_podatnika));
}

TEST_F(TRulesFixture, LoadingFromTheCalculationTakesOnlyExistingAnnexes) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
    ASSERT_TRUE(pit36);
    ASSERT_TRUE(AddAnnex(pit36, PITB, kogo_podatnika));
    ASSERT_TRUE(AddAnnex(pit36, PITB, kogo_podatnika));
    // Rebuilt from the calculation: the two annexes come back, a third call gives nothing.
    r.LoadFromCalc();
    // The return is fetched again after LoadFromCalc because the instances were rebuilt; the
    // pointer taken before the call must not be used any more.
    TPITFormul* again = Top(r, PIT36)->Get(0);
    ASSERT_TRUE(again);
    // Exactly two: fewer would mean that an annex was lost in the rebuild, more that reading made
    // annexes the calculation does not hold.
    EXPECT_EQ(CollectionOfKind(again, PITB)->Count(), 2);
}

// The slip's boxes have two text forms, and FormatText converts both ways: faRemove turns the
// typed text into the stored one, faAdd turns the stored one into the shown one.
TEST_F(TRulesFixture, PaymentSlipText) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
    TPITFormul* slip = AddAnnex(pit36, USPW1, kogo_podatnika);
    ASSERT_TRUE(slip);
    const QString account = QStringLiteral("USPW.USPW_NrRachunku.Tekst");
    // One round trip per row. "12-3456 7890" is stored as "1234567890" and shown as two digits
    // followed by groups of four, "12 3456 7890". "12 34A6" holds a letter, so it passes unchanged
    // both ways. The amount "1 234,50*" loses its blank and star and is shown with two stars in
    // front.
    struct TCase {
        const char* Box;
        const char* Typed;
        const char* Stored;
        const char* Shown;
    } cases[] = {
        {"USPW.USPW_NrRachunku.Tekst", "12345678901234567890123456", "12345678901234567890123456",
         "12 3456 7890 1234 5678 9012 3456"},
        {"USPW.USPW_NrRachunku.Tekst", "12-3456 7890", "1234567890", "12 3456 7890"},
        {"USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst", "12 3456", "123456", "12 3456"},
        {"USPW.USPW_NrRachunku.Tekst", "12 34A6", "12 34A6", "12 34A6"},
        {"USPW.USPW_NrRachunku.Tekst", "", "", ""},
        {"uspw.uspw_kwota.kwota", "1 234,50*", "1234,50", "**1234,50"},
        {"USPW.USPW_Kwota.Kwota", "1\u00A0000,00", "1000,00", "**1000,00"},
    };
    for (const TCase& c : cases) {
        const QString box = QString::fromLatin1(c.Box);
        // Read as UTF-8 because of the no-break space in the last row: it takes two bytes and
        // would become two characters if read as Latin-1.
        const QString typed = QString::fromUtf8(c.Typed);
        const QString stored = slip->FormatText(box, typed, 0, faRemove);
        EXPECT_EQ(stored, QString::fromUtf8(c.Stored)) << c.Box << " " << c.Typed;
        // The result of the first conversion is the input of the second, so a wrong stored text
        // usually fails twice for the same row.
        EXPECT_EQ(slip->FormatText(box, stored, 0, faAdd), QString::fromUtf8(c.Shown))
            << c.Box << " " << c.Typed;
    }
    // A sub-box keeps its text.
    EXPECT_EQ(slip->FormatText(QStringLiteral("USPW.USPW_Kwota.Kwota"), QStringLiteral("1 2"), 1, faAdd),
              QStringLiteral("1 2"));
    // The third argument is not 0 here, and the account box then keeps its blank also when
    // separators would be removed. Only index 0 is formatted.
    EXPECT_EQ(slip->FormatText(account, QStringLiteral("12 34"), 1, faRemove), QStringLiteral("12 34"));

    EXPECT_FALSE(slip->VisibleBackgroundField(QStringLiteral("USPW.USPW_US1.Tekst")));
    // The background rule compares the path letter by letter, so the lower-case path is not
    // recognised and the box stays visible. FilterChar below ignores case. The two ways of
    // comparing have to be kept apart when a rule is changed.
    EXPECT_TRUE(slip->VisibleBackgroundField(QStringLiteral("uspw.uspw_us1.tekst"))); // exact case only
    EXPECT_TRUE(slip->FilterChar(QStringLiteral("uspw.USPW_IDENTYFIKATOR.tekst")));
    const TIntegerRecord len =
        slip->GetFieldMaxLength(QStringLiteral("USPW.USPW_NrRachunkuLubKwotaSlownie.Tekst"));
    // A record that is not empty but holds 0 differs from no record at all: this box answers with
    // a length of 0, while the account box below gives no length of its own.
    EXPECT_FALSE(len.Empty);
    EXPECT_EQ(len.Value, 0);
    EXPECT_TRUE(slip->GetFieldMaxLength(account).Empty);
    EXPECT_EQ(slip->TextAlign(QStringLiteral("USPW.USPW_Kwota.Kwota"), false), ftaLeft);
    EXPECT_EQ(slip->TextAlign(QStringLiteral("USPW.USPW_Kwota.Kwota"), true), ftaDefault);
    EXPECT_EQ(slip->GetListType(QStringLiteral("USPW.USPW_TypIdentyfikatora.Tekst")),
              ltTypIdentyfikatoraOsoby);
    TFormulSendNameRecord send;
    slip->DoGetFormulSendNameRecord(send);
    // A slip gets no sending name. The test over all sent forms further down skips forms by this
    // same empty symbol.
    EXPECT_TRUE(send.IsEmpty());
    // The whole slip is one block. Its name is a fixed identifier with the slip's symbol USPM1_1
    // appended, so the second slip has a resource of its own.
    EXPECT_EQ(Order(slip), QStringList{QStringLiteral("314B0C63-5E83-41e1-9FD4-C1DDBB61A082USPM1_1")});
}

TEST_F(TRulesFixture, OrdZuBlocksFollowTheWayOfTaxation) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
    TPITFormul* ordzu = AddAnnex(pit37, ORDZU, kogo_podatnika);
    ASSERT_TRUE(ordzu);
    // Both joint boxes are cleared first, so the three-block order starts from a known state and
    // not from what the settlement's kind may have ticked by itself.
    Tick(pit37, cJoint37, false);
    Tick(pit37,
         QStringLiteral(
             "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny"),
         false);
    EXPECT_EQ(Order(ordzu), (QStringList{QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724"),
                                         QStringLiteral("4797C817-A059-417c-B514-D3F0B1FEF422"),
                                         QStringLiteral("9640F5D8-8875-4a8d-B4AD-C38DB6AB16CE")}));
    // One ticked box on the owner adds two blocks to the annex: CA91CB3F after the first and
    // 2C079970 after the second of the old ones. Three blocks become five, and the old three keep
    // their order among themselves.
    Tick(pit37, cJoint37);
    EXPECT_EQ(Order(ordzu), (QStringList{QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724"),
                                         QStringLiteral("CA91CB3F-DCC3-48ab-A671-194325EFBCF8"),
                                         QStringLiteral("4797C817-A059-417c-B514-D3F0B1FEF422"),
                                         QStringLiteral("2C079970-F800-4974-959C-2A4223830B74"),
                                         QStringLiteral("9640F5D8-8875-4a8d-B4AD-C38DB6AB16CE")}));
    TFormulSendNameRecord send;
    ordzu->DoGetFormulSendNameRecord(send);
    EXPECT_EQ(send.Symbol, QStringLiteral("ORZU_3A"));
    // The alias ends in the owner's name, because an ORD-ZU can hang under many kinds of return
    // and they all share the symbol ORZU_3A.
    EXPECT_TRUE(send.Alias.endsWith(QStringLiteral("#PIT37")));

    // Under a PIT-36S only the first two blocks, whatever the joint boxes hold.
    TRozliczenie_2022 one(&Core, rrPodatnika);
    // A second settlement with one taxpayer is needed for this case; the first one stays alive
    // beside it on the same core. The second block here, C485DB6A, is in neither list above.
    TPITFormul* pit36s = Add(one, PIT36S, kogo_podatnika);
    ASSERT_TRUE(pit36s);
    TPITFormul* ordzuS = AddAnnex(pit36s, ORDZU, kogo_podatnika);
    ASSERT_TRUE(ordzuS);
    EXPECT_EQ(Order(ordzuS), (QStringList{QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724"),
                                          QStringLiteral("C485DB6A-43B2-43af-B780-714B44800E27")}));
}

TEST_F(TRulesFixture, PITOAnswers) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
    TPITFormul* pito = AddAnnex(pit37, PITO, kogo_podatnika);
    ASSERT_TRUE(pito);
    // The annex number decides whether this is a first or a further PIT/O, so it is set before
    // anything that depends on it is asked.
    SetText(pito, QStringLiteral("PITO.PITO_NrZalacznika.Liczba"), QStringLiteral("1"));
    const QString nip = QStringLiteral("526-000-12-46"), pesel = QStringLiteral("440514 01359");
    const QString row1 = QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[1].PITO_PESELDziecka.Tekst");
    const QString row7 = QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[7].PITO_PESELDziecka.Tekst");
    EXPECT_TRUE(pito->FilterChar(row1.toLower()));
    // The identifier box of child row 1 is offered a remembered PESEL but not a NIP. The PESEL is
    // recognised with a blank inside it, so separators do not count.
    EXPECT_FALSE(pito->GetFilterSlownikValue(row1, nip));
    EXPECT_TRUE(pito->GetFilterSlownikValue(row1, pesel));
    // The filter is tied to the row number in the path: the same NIP that row 1 refuses passes in
    // row 7.
    EXPECT_TRUE(pito->GetFilterSlownikValue(row7, nip));
    EXPECT_EQ(pito->GetListType(QStringLiteral(
                  "PITO.PITO_InformacjaOObdarowanymIDarowiznie[7].PITO_KrajObdarowanego.Tekst")),
              ltKraj);

    // Child amounts in place while the spouse's PIT-37 has no PIT/O; exact case only.
    const QString child =
        QStringLiteral("PITO.Podatnik.PITO_DaneIdentyfikacyjneDziecka[1].PITO_OdliczeniePITOsobaFizyczna."
                       "PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota");
    TPITFormul* spouse37 = Add(r, PIT37, kogo_malzonka);
    ASSERT_TRUE(spouse37);
    // The answer depends on another return of the settlement. Without a PIT/O under the spouse's
    // PIT-37 the child amounts are shown here, and adding that annex hides them at the next call,
    // so the result must not be kept between calls.
    EXPECT_TRUE(pito->SubFieldsIsVisible(child));
    ASSERT_TRUE(AddAnnex(spouse37, PITO, kogo_malzonka));
    EXPECT_FALSE(pito->SubFieldsIsVisible(child));
    // The lower-case path names the same box, but the rule does not recognise it, and an
    // unrecognised box counts as visible.
    EXPECT_TRUE(pito->SubFieldsIsVisible(child.toLower()));

    TFormulSendNameRecord send;
    pito->DoGetFormulSendNameRecord(send);
    // Three names of one form meet here: PITO starts its box paths, PO_27 its block names, and
    // PITO_27 is the symbol it is sent under. None of them can stand in for another.
    EXPECT_EQ(send.Symbol, QStringLiteral("PITO_27"));
    EXPECT_EQ(send.Alias, QStringLiteral("PITO#PIT37"));
    EXPECT_EQ(send.Caption, QStringLiteral("PIT/O podatnika"));

    // A further annex: identifiers, annex number, then the donee rows; no personal data, no reliefs.
    SetText(pito, QStringLiteral("PITO.PITO_NrZalacznika.Liczba"), QStringLiteral("2"));
    // Changing the number from 1 to 2 on the same annex is enough to change its order. The third
    // block is already the first donee row, so the year, the personal data and the reliefs have
    // dropped out.
    const QStringList further = Order(pito);
    ASSERT_GE(further.size(), 3);
    EXPECT_EQ(further[0], FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("ident")));
    EXPECT_EQ(further[1], FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("nrzal")));
    EXPECT_EQ(further[2],
              FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("darowizna[1]/obdarowany")));
    EXPECT_FALSE(further.contains(FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("P/dane"))));
}

TEST_F(TRulesFixture, PITOOrderUnderAnIndividualPIT37HasNoSpouseBlocks) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
    TPITFormul* pito = AddAnnex(pit37, PITO, kogo_podatnika);
    ASSERT_TRUE(pito);
    SetText(pito, QStringLiteral("PITO.PITO_NrZalacznika.Liczba"), QStringLiteral("1"));
    // Neither way of taxation is ticked for the first list. The annex then names the spouse's
    // blocks even though the settlement has one taxpayer, so the owner's boxes decide and not the
    // settlement's kind.
    Tick(pit37, cIndiv37, false);
    Tick(pit37,
         QStringLiteral(
             "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"),
         false);
    const QStringList joint = Order(pito);
    Tick(pit37, cIndiv37);
    const QStringList one = Order(pito);
    // Builds the full block name from the short one, such as P/dane, for this version of the form.
    auto id = [](const char* n) { return FieldOrderBlockID(QStringLiteral("PO_27"), QLatin1String(n)); };
    EXPECT_TRUE(joint.contains(id("M/dane")));
    EXPECT_FALSE(one.contains(id("M/dane")));
    // The spouse's data block is replaced by a single block directly after the taxpayer's data. A
    // missing M/niewypelniam gives -1 and cannot satisfy the equation.
    EXPECT_EQ(one.indexOf(id("M/niewypelniam")), one.indexOf(id("P/dane")) + 1);
    for (const QString& b : one)
        EXPECT_FALSE(b == id("M/UlgaNaDzieci") || b == id("dziecko[1]/M/4plus"));
    // Every block is named once.
    EXPECT_EQ(QSet<QString>(joint.begin(), joint.end()).size(), joint.size());
}

namespace {

// The blocks of a PIT/O in the order of the form: "x*" is a relief's pair (the taxpayer's block, then the
// spouse's unless one column), "*x" a block named once per person, any other word one block.
QStringList PITOSequence(const QString& Words, bool OneColumn) {
    QStringList out;
    for (const QString& w : Words.split(u' ', Qt::SkipEmptyParts)) {
        // Both star forms expand the same way: "*4plus" and "4plus*" give P/4plus and M/4plus, or
        // only P/4plus with one column. The side of the star is a hint for the reader. Words
        // without a star, such as "ident" or "M/dane", pass unchanged even with one column, so the
        // cases write those out themselves.
        if (w.endsWith(u'*') || w.startsWith(u'*')) {
            const QString name = w.endsWith(u'*') ? w.chopped(1) : w.mid(1);
            out << QStringLiteral("P/") + name;
            if (!OneColumn) out << QStringLiteral("M/") + name;
        } else {
            out << w;
        }
    }
    return out;
}

} // namespace

// The keyboard order of a first PIT/O under each kind of owner, block by block as the form is filled.
TEST_F(TRulesFixture, PITOOrderFollowsTheFormUnderEachOwner) {
    // The order of the words is what is tested. Each list ends in a blank so that lists can be
    // joined without running two words together.
    const QString gifts = QStringLiteral(
        "DarowiznaLimitowanaPozytekPubliczny* DarowiznaLimitowanaKultReligijny* "
        "DarowiznaLimitowanaKrwiodawstwo* DarowiznaLimitowanaKsztalcenieZawodowe* "
        "DarowiznaLimitowanaOdbudowPalacKamienic* DarowiznaLimitowanaPrzeciwCOVID19* "
        "DarowiznaLimitowanaTabletLaptop* DarowiznaOdrebneUstawy* Rehabilitacyjne* ZwrotSwiadczen* "
        "UlgaInternetowa* Termomodernizacja* WplatyNaIKZE* SkladkiCzlonkowskieZwiazkiZawodowe* "
        "UlgaNaZabytki* WydatkiNaNabycieObjecieUdzialowAkcji* ");
    // Under a PIT-36S eight of the sixteen reliefs above remain, in the same relative order.
    const QString giftsS = QStringLiteral(
        "DarowiznaLimitowanaOdbudowPalacKamienic* DarowiznaLimitowanaPrzeciwCOVID19* "
        "DarowiznaLimitowanaTabletLaptop* DarowiznaOdrebneUstawy* Termomodernizacja* "
        "SkladkiCzlonkowskieZwiazkiZawodowe* UlgaNaZabytki* WydatkiNaNabycieObjecieUdzialowAkcji* ");
    // The description appears twice, with a star and without: in two columns it gives the P/
    // block, the M/ block and then one block without a person.
    const QString income = QStringLiteral(
        "*opisInneUlgiOdDochodu opisInneUlgiOdDochodu InneUlgiOdDochodu* RazemOdliczeniaOdDochodu* "
        "UlgaZaWyszkolenieUczniow* SkladkiZUSAktywiz* ");
    // Starts with a blank because the Art27g texts it is appended to do not end in one.
    const QString tax =
        QStringLiteral(" *opisInneUlgiOdPodatku InneUlgiOdPodatku* RazemOdliczeniaOdPodatku*");
    // Head, Art27g and the common tax part make up the annex once; Donee and Child are patterns
    // repeated for each row. Individual is the value put into the owner's box, OneColumn only
    // tells PITOSequence to leave out the spouse's half of the starred words.
    struct TCase {
        const char* Name;
        TDataTransfer_RodzajRozliczenia Kind;
        TRyco_2022 Owner;
        bool Individual, OneColumn;
        QString Head, Art27g, Donee, Child;
    };
    const TCase cases[] = {
        {"PIT-36 jointly", rrMalzonkowRazem, PIT36, false, false,
         QStringLiteral("ident rok nrzal P/nazwisko P/dane M/dane ") + gifts + income + "*UlgaNaDzieci ",
         QStringLiteral("P/Art27g/metoda P/Art27g/skladki P/Art27g/przedLimitem P/Art27g/zrodla P/Art27g "
                        "M/Art27g36"),
         QStringLiteral("obdarowany P/limitowane7 P/odrebne P/razem M"),
         QStringLiteral("dane *miesiace *odliczenie *4plus")},
        {"PIT-37 jointly", rrMalzonkowRazem, PIT37, false, false,
         QStringLiteral("ident rok nrzal P/nazwisko P/dane M/dane ") + gifts + income + "*UlgaNaDzieci ",
         QStringLiteral("P/Art27g/metoda P/Art27g/skladki P/Art27g M/Art27g"),
         QStringLiteral("obdarowany P/limitowane7 P/odrebne P/razem M"),
         QStringLiteral("dane *miesiace *odliczenie *4plus")},
        {"PIT-37 individually", rrPodatnika, PIT37, true, true,
         QStringLiteral("ident rok nrzal P/nazwisko P/bezmalzonka P/dane M/niewypelniam ") + gifts + income +
             "*UlgaNaDzieci ",
         QStringLiteral("P/Art27g/metoda P/Art27g/skladki P/Art27g"),
         QStringLiteral("obdarowany P/limitowane7 P/odrebne P/razem"),
         QStringLiteral("dane *miesiace *odliczenie *4plus")},
        {"PIT-36S", rrPodatnika, PIT36S, false, true,
         QStringLiteral("ident rok nrzal P/nazwisko P/bezmalzonka P/dane M/niewypelniam ") + giftsS + income,
         QStringLiteral("P/Art27g/metoda P/Art27g/przedLimitem P/Art27g"),
         QStringLiteral("obdarowany P/razem"), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRozliczenie_2022 r(&Core, c.Kind);
        TPITFormul* owner = Add(r, c.Owner, kogo_podatnika);
        ASSERT_TRUE(owner);
        TPITFormul* pito = AddAnnex(owner, PITO, kogo_podatnika);
        ASSERT_TRUE(pito);
        SetText(pito, QStringLiteral("PITO.PITO_NrZalacznika.Liczba"), QStringLiteral("1"));
        // A PIT-36S is not ticked: the box paths built here begin with the PIT-37 or the PIT-36
        // root only.
        if (c.Owner != PIT36S) {
            const QString way = c.Owner == PIT37
                                    ? QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.")
                                    : QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.");
            // The box is also written when Individual is false, so a value ticked beforehand
            // cannot change the case. The single-parent box is cleared for the same reason.
            Tick(owner, way + QStringLiteral("OpodatkowIndywidualne.Logiczny"), c.Individual);
            Tick(owner, way + QStringLiteral("OpodatkowJakoOsSamotnieWychowDzieci.Logiczny"), false);
        }
        QStringList expected = PITOSequence(c.Head + c.Art27g + tax, c.OneColumn);
        // Seven donee rows. In two columns each row has five blocks, which makes 35; in one column
        // the spouse's block falls out and 28 remain.
        for (int n = 1; n <= 7; ++n)
            for (const QString& b : PITOSequence(c.Donee, c.OneColumn))
                expected << QStringLiteral("darowizna[%1]/").arg(n) + b;
        // Eight child rows, each with one data block and three pairs, so 7 blocks a row and 56 in
        // all; one column gives 4 a row and 32. An empty pattern skips the rows, as for the
        // PIT-36S, which has no child blocks.
        for (int n = 1; !c.Child.isEmpty() && n <= 8; ++n)
            for (const QString& b : PITOSequence(c.Child, c.OneColumn))
                expected << QStringLiteral("dziecko[%1]/").arg(n) + b;
        QStringList ids;
        for (const QString& b : expected)
            ids << FieldOrderBlockID(QStringLiteral("PO_27"), b);
        const QStringList got = Order(pito);
        EXPECT_EQ(got, ids);
        // The comparison above would print two very long lists. This adds the readable word of the
        // first block that differs; a list that is merely shorter has no differing position and
        // fails only above.
        for (int i = 0; i < std::min(got.size(), ids.size()); ++i)
            if (got[i] != ids[i]) {
                ADD_FAILURE() << "first difference at block " << i << ": " << expected[i].toStdString();
                break;
            }
    }
}

// The art. 27g relief's boxes, by block: the options of a choice stand for the choice.
TEST_F(TRulesFixture, PITOArt27gBlocksHoldTheReliefBoxes) {
    // Paths are in capitals because BlockBoxes returns them so; comparing with the mixed-case
    // spelling used elsewhere would fail.
    const QString pod = QStringLiteral("PITO.PODATNIK.PITO_ULGAART27G.");
    const QString mal = QStringLiteral("PITO.MALZONEK.PITO_ULGAART27G.");
    const QString metodaP =
        QStringLiteral("PITO.PITO_PPSPOSOBOBLICZENIAULGAART27G.PITO_PPSPOSOBOBLICZENIAULGAART27G_POD.");
    const QString metodaM =
        QStringLiteral("PITO.PITO_PPSPOSOBOBLICZENIAULGAART27G.PITO_PPSPOSOBOBLICZENIAULGAART27G_MAL.");
    const QString zrodla = QStringLiteral("PITO_PP1ULGAART27GJAKIEZRODLA.");
    auto block = [](const char* n) {
        return BlockBoxes(FieldOrderBlockID(QStringLiteral("PO_27"), QLatin1String(n)));
    };
    // A choice is listed as its option boxes, in the order in which the keyboard reaches them.
    EXPECT_EQ(block("P/Art27g/metoda"), (QStringList{metodaP + "ULGAART27GOBLICZANAPRZEZPROGRAM.LOGICZNY",
                                                     metodaP + "ULGAART27GOBLICZANASAMODZIELNIE.LOGICZNY"}));
    EXPECT_EQ(block("P/Art27g/skladki"), QStringList{pod + "PITO_PPSKLADKSPOLECZNDOTULGART27G.KWOTA"});
    EXPECT_EQ(block("P/Art27g/przedLimitem"), QStringList{pod + "PITO_PP1ULGAART27GPRZEDLIMITEM.KWOTA"});
    EXPECT_EQ(block("P/Art27g/zrodla"),
              (QStringList{pod + zrodla + "OSIAGALTYLKODOCHZART27UST5.LOGICZNY",
                           pod + zrodla + "OSIAGALNIETYLKODOCHZART27UST5.LOGICZNY",
                           pod + zrodla + "NIEOSIAGALWOGOLEDOCHZART27UST5.LOGICZNY"}));
    EXPECT_EQ(block("P/Art27g"), (QStringList{pod + "KWOTA", pod + "PITO_PP1ULGAART27G.KWOTA"}));
    // The spouse's half of the relief is one block under a joint PIT-37, where the taxpayer's half
    // is split into several.
    const QStringList five{mal + "KWOTA", metodaM + "ULGAART27GOBLICZANAPRZEZPROGRAM.LOGICZNY",
                           metodaM + "ULGAART27GOBLICZANASAMODZIELNIE.LOGICZNY",
                           mal + "PITO_PPSKLADKSPOLECZNDOTULGART27G.KWOTA", mal + "PITO_PP1ULGAART27G.KWOTA"};
    EXPECT_EQ(block("M/Art27g"), five);
    QStringList nine = five;
    // Under a PIT-36 four boxes are added in front of the last one. Inserting at 4, 5, 6 and 7
    // pushes the closing amount from index 4 to 8, so the expected order is the five boxes with
    // the four new ones in the middle.
    nine.insert(4, mal + "PITO_PP1ULGAART27GPRZEDLIMITEM.KWOTA");
    nine.insert(5, mal + zrodla + "OSIAGALTYLKODOCHZART27UST5.LOGICZNY");
    nine.insert(6, mal + zrodla + "OSIAGALNIETYLKODOCHZART27UST5.LOGICZNY");
    nine.insert(7, mal + zrodla + "NIEOSIAGALWOGOLEDOCHZART27UST5.LOGICZNY");
    EXPECT_EQ(block("M/Art27g36"), nine);
}

TEST_F(TRulesFixture, ReturnAnswers) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit28 = Add(r, PIT28, kogo_podatnika);
    ASSERT_TRUE(pit28);
    // The path is in lower case and still finds its list type, so this rule ignores case, unlike
    // the exact-case rules tested elsewhere.
    EXPECT_EQ(pit28->GetListType(QStringLiteral("rpit28.pit28.krsopp.tekst")), ltOPP);
    EXPECT_EQ(pit28->GetListType(QStringLiteral("rPIT28.PIT28.PIT28_WalutaProwadzonRachun.Tekst")), ltWaluty);
    EXPECT_TRUE(
        pit28->GetOverrideUpperCaseTexts(QStringLiteral("rPIT28.PIT28.PIT28_WalutaProwadzonRachun.Tekst")));
    EXPECT_EQ(
        pit28->GetSlownik(QStringLiteral("rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")),
        QStringLiteral("Identyfikatory podatkowe"));
    QStringList group;
    // Asked for one box of an address, the return gives the whole group from country to commune,
    // the asked box included. The input is in capitals, the answer has the form's own spelling.
    pit28->GetAdresRefFields(QStringLiteral("RPIT28.PIT28.ADRESOSOBYFIZYCZNEJ.POWIAT.TEKST"), group);
    EXPECT_EQ(group, (QStringList{QStringLiteral("rPIT28.PIT28.AdresOsobyFizycznej.Kraj.Tekst"),
                                  QStringLiteral("rPIT28.PIT28.AdresOsobyFizycznej.Wojewodztwo.Tekst"),
                                  QStringLiteral("rPIT28.PIT28.AdresOsobyFizycznej.Powiat.Tekst"),
                                  QStringLiteral("rPIT28.PIT28.AdresOsobyFizycznej.Gmina.Tekst")}));
    // Emptied before reuse, so that the count of three can only come from the second call.
    group.clear();
    pit28->GetAdresRefFields(QStringLiteral("rPIT28.PIT28.CelSzczegolowyOPP.Tekst"), group);
    EXPECT_EQ(group.size(), 3);
    EXPECT_FALSE(pit28->GetKwotaDoZaplaty().FEmpty);
    TFormulSendNameRecord send;
    pit28->DoGetFormulSendNameRecord(send);
    EXPECT_EQ(send.Symbol, QStringLiteral("P28_25"));
    // A top-level return of the taxpayer has an alias equal to its symbol, with no owner's name
    // after a # as annexes have.
    EXPECT_EQ(send.Alias, QStringLiteral("P28_25"));

    TPITFormul* cfc = Add(r, PITCFC, kogo_podatnika);
    ASSERT_TRUE(cfc);
    // Empty is not the same as zero: a PIT-CFC has an amount to pay but no overpayment at all,
    // even before anything is filled in.
    EXPECT_TRUE(cfc->GetKwotaNadplaty().FEmpty);
    EXPECT_FALSE(cfc->GetKwotaDoZaplaty().FEmpty);

    TPITFormul* pit36l = Add(r, PIT36L, kogo_podatnika);
    ASSERT_TRUE(pit36l);
    const QString id = QStringLiteral("rPIT36L.PIT36L.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
    // On a PIT-36L the identifier box is offered a NIP and refuses a PESEL, also one with a dash
    // and a blank inside. A ZAP-3 answers the other way round for its identifier box.
    EXPECT_TRUE(pit36l->GetFilterSlownikValue(id, QStringLiteral("526-000-12-46")));
    EXPECT_FALSE(pit36l->GetFilterSlownikValue(id, QStringLiteral("44051401359")));
    EXPECT_FALSE(pit36l->GetFilterSlownikValue(id, QStringLiteral("440514-013 59")));

    TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
    ASSERT_TRUE(pit37);
    // The HPN amount is a box of the form view that is not written to the saved form; its path is
    // recognised in any case. The overpayment box shows that other boxes are saved as usual.
    EXPECT_FALSE(pit37->FieldIsSaved(QStringLiteral("pit37.pit36pit37.PIT36PIT37_WynikHPNKwota.Kwota")));
    EXPECT_TRUE(pit37->FieldIsSaved(QStringLiteral("PIT37.PIT36PIT37.PIT37_Nadplata.Kwota")));
    EXPECT_EQ(pit37->GetListType(QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_KrajSiedzibyBankuOddz.Tekst")),
              ltKrajWithoutPolska);
    // The saved form never carries the HPN boxes.
    EXPECT_FALSE(pit37->GetXML().contains(QStringLiteral("WynikHPNKwota"), Qt::CaseInsensitive));
}

TEST_F(TRulesFixture, PIT36AnswersAndOrder) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
    ASSERT_TRUE(pit36);
    // The three sub-form methods used below belong to the PIT-36 class and not to the common form
    // class, so the cast also proves which class was registered for the kind.
    auto* p36 = dynamic_cast<uRozliczenie::TPIT36*>(pit36);
    ASSERT_TRUE(p36);
    // The same bank-country box has another list here than on the PIT-37, where the answer is
    // ltKrajWithoutPolska.
    EXPECT_EQ(
        pit36->GetListType(QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_KrajSiedzibyBankuOddz.Tekst")),
        ltKrajWydaniaISOMfWithoutPolska);
    const TIMGRecord help =
        pit36->IMGHelp(QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_ObliczonyPodatek.Kwota"));
    EXPECT_EQ(help.IMGFiles.size(), 3);
    EXPECT_TRUE(help.Title.contains(QStringLiteral("z zastosowaniem  stopy")));
    // The picture help is found only by the exact spelling; the lower-case path gives an empty
    // record.
    EXPECT_TRUE(pit36->IMGHelp(QStringLiteral("rpit36.pit36.pit36pit37.pit36pit37_obliczonypodatek.kwota"))
                    .IsEmpty());

    EXPECT_FALSE(p36->IsExistsPIT36SubFormuls());
    ASSERT_TRUE(AddAnnex(pit36, PITPM, kogo_podatnika));
    ASSERT_TRUE(AddAnnex(pit36, PITO, kogo_podatnika));
    EXPECT_TRUE(p36->IsExistsPIT36SubFormuls());
    // Only some annexes count as sub-forms: the PIT/PM goes, while the PIT/O stays in its
    // collection and does not make IsExistsPIT36SubFormuls true.
    p36->DeletePIT36SubFormuls();
    EXPECT_FALSE(p36->IsExistsPIT36SubFormuls());
    EXPECT_EQ(CollectionOfKind(pit36, PITO)->Count(), 1);

    Tick(pit36, cIndiv36);
    const QStringList order = Order(pit36);
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.mid(0, 3), (QStringList{QStringLiteral("B8C47864-96AC-432a-9C75-496433280F42"),
                                            QStringLiteral("5B4DB2CF-A1C6-47dc-941D-C442EC12B633"),
                                            QStringLiteral("A17665D5-3BF7-46f5-A9B9-5CC28DA9EBFB")}));
    EXPECT_FALSE(
        order.contains(QStringLiteral("FEEC0763-A529-427c-A7A5-E9DA139D488E"))); // spouse's signature
    EXPECT_FALSE(order.contains(QStringLiteral("3CBCC25D-D507-433e-9280-59440E6DC1ED")));
    // Its boxes once each; of the spouse only the rows the always-present blocks share with the taxpayer
    // and the PIT/D tick for the spouse.
    QStringList single, spouse;
    for (const QString& id : order)
        single << BlockBoxes(id);
    // A box named by two blocks would be visited twice by the keyboard, so the joined list must be
    // as long as the set made from it.
    EXPECT_EQ(QSet<QString>(single.begin(), single.end()).size(), single.size());
    for (const QString& b : single)
        if (b.contains(QStringLiteral(".MALZONEK."))) spouse << b;
    EXPECT_EQ(spouse.size(), 5) << spouse.join(u' ').toStdString();
}

TEST_F(TRulesFixture, DeletingAPIT36SavesOneUndoStateForRebuilding) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
    ASSERT_TRUE(pit36);
    ASSERT_TRUE(AddAnnex(pit36, PITB, kogo_podatnika));
    ASSERT_TRUE(AddAnnex(pit36, PITB, kogo_podatnika));
    TPITFormul* pito = AddAnnex(pit36, PITO, kogo_podatnika);
    ASSERT_TRUE(pito);
    TPITFormul* pit37 = Add(r, PIT37, kogo_podatnika);
    ASSERT_TRUE(pit37);
    // The count below makes sense only while saving is on, so this is checked before the number of
    // states is taken.
    ASSERT_TRUE(r.UndoRedoSaveEnabled());
    const int before = r.UndoRedoStates().Count();
    // Five forms are in the settlement at this point: the PIT-36 with two PIT/B and one PIT/O, and
    // the PIT-37.
    const int formsBefore = int(r.AllPITFormulList().size());
    EXPECT_TRUE(r.HoldsFormul(pito));
    r.DeleteFormul(pit36);
    // What kept the return or its annex learns they went; the other return stays.
    EXPECT_FALSE(r.HoldsFormul(pit36));
    EXPECT_FALSE(r.HoldsFormul(pito));
    EXPECT_TRUE(r.HoldsFormul(pit37));
    EXPECT_FALSE(r.HoldsFormul(nullptr));
    // One state for the whole deletion, not one for each of the four forms removed. One undo
    // therefore brings back the return together with its annexes.
    EXPECT_EQ(r.UndoRedoStates().Count(), before + 1);
    // The mark makes a step over this state rebuild the forms; putting back the text alone would
    // not recreate the removed ones.
    EXPECT_TRUE(r.UndoRedoStates().Items(r.UndoRedoStates().Count() - 1)->Recreate());
    EXPECT_EQ(int(r.AllPITFormulList().size()), formsBefore - 4);
    EXPECT_TRUE(r.UndoRedoSaveEnabled());
    // The saved state is the settlement without the PIT-36, the PIT-37 still in it.
    const QString state = r.UndoRedoStates().Items(r.UndoRedoStates().Count() - 1)->XML();
    // The saved text names forms by their own symbols, P36_30 or P37_29. The sending uses others
    // for some forms, such as PIT37_29.
    EXPECT_FALSE(state.contains(QStringLiteral("FORMUL NAME=\"P36_30\"")));
    EXPECT_FALSE(state.contains(QStringLiteral("FORMUL NAME=\"PB_20\"")));
    EXPECT_TRUE(state.contains(QStringLiteral("FORMUL NAME=\"P37_29\"")));

    // With saving switched off nothing is saved and the switch stays off.
    TPITFormul* again = Add(r, PIT36, kogo_podatnika);
    ASSERT_TRUE(again);
    r.SetUndoRedoSaveEnabled(false);
    const int off = r.UndoRedoStates().Count();
    r.DeleteFormul(again);
    EXPECT_EQ(r.UndoRedoStates().Count(), off);
    // The deletion has to leave the switch as it found it. Turning it on at the end would start
    // saving for a caller who had switched it off.
    EXPECT_FALSE(r.UndoRedoSaveEnabled());
}

TEST_F(TRulesFixture, StatementsAndInformationForms) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* csr = Add(r, PITCSR, kogo_podatnika);
    ASSERT_TRUE(csr);
    // The form holds two strike-out boxes; one is ticked and the other cleared, so the order does
    // not depend on their starting values.
    Tick(csr, QStringLiteral("PITCSR.SkresleniePITCSR.Logiczny"));
    Tick(csr, QStringLiteral("PITCSR.SkresleniePITCSRS.Logiczny"), false);
    EXPECT_EQ(Order(csr), (QStringList{QStringLiteral("7B03019F-8434-470a-8390-A5E3A7EA7A66"),
                                       QStringLiteral("9830C481-955C-4b16-8B01-571D37AF3F8F")}));
    // The definition's file name begins with PCSRS, although the form's symbol is PCSR_1, so it
    // cannot be made up from the symbol.
    EXPECT_EQ(csr->GetDIGXName(), QStringLiteral("PCSRS_1.DigX"));
    EXPECT_FALSE(csr->GetIsFieldEnabled(QStringLiteral("pitcsr.skresleniepitcsr.logiczny")));

    TPITFormul* p40 = Add(r, PIT40A11A_21, kogo_podatnika);
    ASSERT_TRUE(p40);
    EXPECT_FALSE(p40->PrintFormul());
    Tick(p40, QStringLiteral("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT11A.Logiczny"));
    // With the PIT-11A struck out the order has four blocks. The block A6496AE0, whose size is
    // checked further down, is not among them.
    EXPECT_EQ(Order(p40), (QStringList{QStringLiteral("690537A1-8F5A-4678-A40A-6A47B37DA5E8"),
                                       QStringLiteral("B573C134-1AD0-400b-B134-F22C804BC669"),
                                       QStringLiteral("AB8A05C9-680D-46bf-9524-9CDE2536854F"),
                                       QStringLiteral("5B9C56E9-3D69-43ea-95E2-BD352D53863D")}));
    TPITFormul* zap3 = Add(r, ZAP3, kogo_podatnika);
    ASSERT_TRUE(zap3);
    const QString id = QStringLiteral("ZAP3.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
    // A ZAP-3 wants the person's PESEL: the NIP is refused and the PESEL offered, the reverse of
    // the PIT-36L.
    EXPECT_FALSE(zap3->GetFilterSlownikValue(id, QStringLiteral("526-000-12-46")));
    EXPECT_TRUE(zap3->GetFilterSlownikValue(id, QStringLiteral("44051401359")));
    EXPECT_TRUE(zap3->GetIgnoreUpperCase(QStringLiteral("zap3.zap3_email.tekst")));
    // PIT-OP-BIS is never in the tree and uses the PIT-OP order.
    TPITFormul* bis = Add(r, PITOPBIS, kogo_podatnika);
    ASSERT_TRUE(bis);
    EXPECT_FALSE(bis->GetVisibleOnTreeView());
    EXPECT_EQ(Order(bis), QStringList{QStringLiteral("A633B688-0D20-420b-B08C-1E1F4CC5B16A")});
    // The PIT-11 is made for the spouse even though the settlement has one taxpayer.
    TPITFormul* p11 = Add(r, PIT11_29, kogo_malzonka);
    ASSERT_TRUE(p11);
    EXPECT_EQ(p11->GetUserHelpGUID(), QStringLiteral("01c56e9dcad940d1a6c0a892a7bcb170"));
    EXPECT_TRUE(p11->GetVisibleOnTreeView());
}

TEST(Rules2022, CurrencyText) {
    TFormatSettings fs;
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u' ';
    // Thousands are grouped and the text is cut to two decimals: 1234567.891 gives 1 234 567,89.
    EXPECT_EQ(CurrencyToText2022(Currency::FromDouble(1234567.891), fs), QStringLiteral("1 234 567,89"));
    EXPECT_EQ(CurrencyToText2022(Currency::FromInt(0), fs), QStringLiteral("0,00"));
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    // -1000.005 lies halfway between two hundredths and is rounded away from zero, to -1000.01.
    // Both separators come from the settings passed in, not from the system.
    EXPECT_EQ(CurrencyToText2022(Currency::FromDouble(-1000.005), fs), QStringLiteral("-1,000.01"));
}

// Block sizes the printed forms give, read from the generated resources.
TEST(Rules2022, GeneratedBlockSizes) {
    // Pairs a block with the number of boxes its resource lists. Some blocks are named by
    // FieldOrderBlockID from a form symbol and a short name, others by a fixed identifier;
    // BlockBoxes accepts both. A box added to or lost from a resource shows up here as a changed
    // count.
    struct TSize {
        QString Id;
        int Boxes;
    } sizes[] = {
        {FieldOrderBlockID(QStringLiteral("PDS_6"), QStringLiteral("1")), 64},
        {FieldOrderBlockID(QStringLiteral("PM_9"), QStringLiteral("1")), 47},
        {FieldOrderBlockID(QStringLiteral("PD_30A"), QStringLiteral("1")), 8},
        {FieldOrderBlockID(QStringLiteral("PD_30A"), QStringLiteral("3")), 44},
        {FieldOrderBlockID(QStringLiteral("P2K_9"), QStringLiteral("1")), 7},
        {FieldOrderBlockID(QStringLiteral("P2K_9"), QStringLiteral("3")), 16},
        {QStringLiteral("314B0C63-5E83-41e1-9FD4-C1DDBB61A082USPM1_1"), 16},
        {QStringLiteral("314B0C63-5E83-41e1-9FD4-C1DDBB61A082USPM2_1"), 16},
        {QStringLiteral("B85C2460-6F31-4964-B5BB-9A8F82BF6724"), 3},
        {QStringLiteral("C485DB6A-43B2-43af-B780-714B44800E27"), 5},
        // PIT-37 steps 1a, 1c, 1d, 1f, 1h, 2, 3, 4a, 4b, 4c, 5, 7, 9, 10, 15.
        {QStringLiteral("06FBC973-6BC1-4222-85E3-D0E2F31454E6"), 15},
        {QStringLiteral("C975664A-08CC-4d9f-AF32-4BE6EAFEB003"), 11},
        {QStringLiteral("608C0E18-FFD4-4a58-887A-AB630D00F8AE"), 19},
        {QStringLiteral("BDD82124-2602-4536-849D-77624173D971"), 14},
        {QStringLiteral("CB2FDB84-1163-43a2-82ED-0A4E8E89DD24"), 9},
        {QStringLiteral("8ADC4CFD-3FC5-4b21-A409-B0D85668702A"), 33},
        {QStringLiteral("E3565F3B-D78B-4ff7-8391-5E748C6DE260"), 66},
        {QStringLiteral("87533F53-B5AA-49f5-9931-C705B00BB737"), 51},
        {QStringLiteral("7DE8805A-B20F-41ec-9DC2-AD03B93040E1"), 15},
        {QStringLiteral("0DB8CCC6-465E-4bb0-8593-CA0EAEEE1B08"), 51},
        {QStringLiteral("B7916689-4DDA-43cd-A965-403DEC019674"), 21},
        {QStringLiteral("BA7386D3-7291-4057-A98B-90061C2C893C"), 13},
        {QStringLiteral("F7EE0496-F526-4223-8A12-2CD077C14C6F"), 6},
        {QStringLiteral("72F54F34-0EE3-4aad-8B17-95DEDDE82C50"), 18},
        {QStringLiteral("C6A5CE2D-9ED6-490f-9214-52820A3FCE1A"), 3},
        {QStringLiteral("5589C2A7-0315-4964-889D-43537634F179"), 6},
        // PIT-36, every step whose size is given.
        {QStringLiteral("B8C47864-96AC-432a-9C75-496433280F42"), 15},
        {QStringLiteral("5B4DB2CF-A1C6-47dc-941D-C442EC12B633"), 1},
        {QStringLiteral("A17665D5-3BF7-46f5-A9B9-5CC28DA9EBFB"), 85},
        {QStringLiteral("236371F9-52AD-4ba4-A93A-9B4126423946"), 19},
        {QStringLiteral("1E171659-4FA9-4a48-B3F0-946252805F1A"), 14},
        {QStringLiteral("C148444D-8A2E-49e8-A462-8B788BED950B"), 9},
        {QStringLiteral("7B21836D-66FB-4665-B2C4-E9133CE49D2B"), 148},
        {QStringLiteral("1D6FEDDD-7A11-4497-A378-91C4BDFCAE72"), 138},
        {QStringLiteral("B2513FED-250F-4b47-B4BE-9C2FBDDC9A8C"), 17},
        {QStringLiteral("3CBCC25D-D507-433e-9280-59440E6DC1ED"), 138},
        {QStringLiteral("F2464025-28AE-421f-A778-96896954E3C6"), 33},
        {QStringLiteral("0BCF744A-537C-45b1-9B68-6D8D23E2E3B3"), 83},
        {QStringLiteral("1E551AD0-4E1E-4dab-A5D9-CE334AC3A18B"), 152},
        {QStringLiteral("34B6AB18-A1A1-47de-A220-61CAE2E17537"), 56},
        {QStringLiteral("A4B9D03D-7D10-4764-A7D4-AED704D07100"), 56},
        {QStringLiteral("296C4A7E-698B-49b0-A8F3-F1140279CFC2"), 6},
        {QStringLiteral("2D7FB6A4-A1F1-4284-AE19-EA7EB17ADA27"), 1},
        {QStringLiteral("0839B992-B931-4e01-9FE2-CE7B588F9D54"), 6},
        {QStringLiteral("6F937201-2DEF-47ac-A35F-BF81FB2162EE"), 5},
        {QStringLiteral("2D778C27-60B3-4fd1-B088-8F07770338A7"), 2},
        {QStringLiteral("4A70770F-F8D0-4118-B3FB-A9BA1625A556"), 12},
        {QStringLiteral("CD2954F0-9932-45ef-AEBB-358F1C9B4B2A"), 24},
        {QStringLiteral("456122AB-AE79-4cfe-9A7A-3D3C5A71090C"), 16},
        {QStringLiteral("0E0E0BF0-63F5-4ef2-8E8C-C70346F7B05F"), 12},
        {QStringLiteral("B20BB33D-7E91-48c2-9D69-3B75FB902C01"), 12},
        {QStringLiteral("C79B9947-4EB2-4c35-A63D-AC046A6B62C2"), 12},
        {QStringLiteral("64BF8498-3D9C-4357-AE3B-C3D9E5C5DAF1"), 12},
        {QStringLiteral("3E04FAED-DF1B-4e61-B49E-3CF2A916BF7E"), 12},
        {QStringLiteral("A178ABAA-66BF-4ea9-BC63-CC974919B364"), 29},
        {QStringLiteral("29BF510A-6FAF-471c-9EFE-3E46B6D0ED7A"), 3},
        {QStringLiteral("5A3BE159-2C82-4784-BC9D-96D802449E2D"), 6},
        // PIT/O, PIT/ZG, PIT/B, PIT/BR, PIT/Z, PIT/WZR and PIT-40A/11A.
        {FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("P/Rehabilitacyjne")), 32},
        {FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("M/UlgaNaZabytki")), 17},
        {FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("P/UlgaNaDzieci")), 10},
        {FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("M/UlgaNaDzieci")), 9},
        {FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("ident")), 6},
        {FieldOrderBlockID(QStringLiteral("PO_27"), QStringLiteral("darowizna[7]/M")), 9},
        {FieldOrderBlockID(QStringLiteral("PZG_7C"), QStringLiteral("1")), 9},
        {FieldOrderBlockID(QStringLiteral("PZG_7C"), QStringLiteral("A/spolki")), 35},
        {FieldOrderBlockID(QStringLiteral("PZG_7C"), QStringLiteral("A/dzialalnosc")), 5},
        {FieldOrderBlockID(QStringLiteral("PZG_7C"), QStringLiteral("A/osobiste")), 92},
        {FieldOrderBlockID(QStringLiteral("PZG_7C"), QStringLiteral("38")), 9},
        {FieldOrderBlockID(QStringLiteral("PZG_7C"), QStringLiteral("39")), 5},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("2zw")), 35},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("2")), 14},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("3")), 33},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("4zw")), 36},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("6")), 15},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("5")), 50},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("7")), 33},
        {FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("8")), 23},
        {FieldOrderBlockID(QStringLiteral("PBR_6"), QStringLiteral("2c")), 35},
        {FieldOrderBlockID(QStringLiteral("PBR_6"), QStringLiteral("2e")), 12},
        {FieldOrderBlockID(QStringLiteral("PBR_6"), QStringLiteral("3")), 30},
        {FieldOrderBlockID(QStringLiteral("PZ_11"), QStringLiteral("2")), 29},
        {FieldOrderBlockID(QStringLiteral("PZ_11"), QStringLiteral("3")), 21},
        {FieldOrderBlockID(QStringLiteral("PWZR_2A"), QStringLiteral("1")), 22},
        {FieldOrderBlockID(QStringLiteral("PWZR_2A"), QStringLiteral("6")), 14},
        {QStringLiteral("690537A1-8F5A-4678-A40A-6A47B37DA5E8"), 5},
        {QStringLiteral("B573C134-1AD0-400b-B134-F22C804BC669"), 9},
        {QStringLiteral("A6496AE0-9982-4763-A112-89237481420B"), 18},
        {QStringLiteral("AB8A05C9-680D-46bf-9524-9CDE2536854F"), 3},
        {QStringLiteral("5B9C56E9-3D69-43ea-95E2-BD352D53863D"), 4},
    };
    for (const TSize& s : sizes)
        EXPECT_EQ(BlockBoxes(s.Id).size(), s.Boxes) << s.Id.toStdString();
    EXPECT_EQ(BlockBoxes(QStringLiteral("314B0C63-5E83-41e1-9FD4-C1DDBB61A082USPM1_1")).first(),
              QStringLiteral("USPW.USPW_US1.TEKST"));
    // The resource name is FO followed by the identifier in capitals without its dashes, so an
    // identifier written in lower case leads to the same resource.
    EXPECT_EQ(FieldOrderResourceName(QStringLiteral("b85c2460-6f31-4964-b5bb-9a8f82bf6724")),
              QStringLiteral("FOB85C24606F314964B5BB9A8F82BF6724"));
}

namespace {

// Every instance of the settlement, annexes included.
void Walk(TPITFormul* f, std::vector<TPITFormul*>& out) {
    // The form itself goes in before its annexes, so owners stand ahead of what hangs under them.
    // Forms without collections end the recursion.
    out.push_back(f);
    if (!f->HasFormulCollections()) return;
    for (int i = 0; i < f->FormulCollections().Count(); ++i)
        for (int k = 0; k < f->FormulCollections().Items(i)->Count(); ++k)
            Walk(f->FormulCollections().Items(i)->Get(k), out);
}

// Adds one instance of every kind that can be made: each top-level kind, and under each instance
// every annex kind it carries (two levels deep).
void AddEverything(TRozliczenie& r, TKogoDanePIT kogo) {
    // The result is not checked: a class may refuse the person or the owner, and the tests that
    // need a certain kind check for it afterwards.
    for (int i = 0; i < r.FormulCollections().Count(); ++i)
        r.FormulCollections().Items(i)->AddExternal(kogo);
    // The first pass adds the annexes of the returns, the second the annexes of those annexes. A
    // third level would stay unfilled.
    for (int level = 0; level < 2; ++level) {
        std::vector<TPITFormul*> all;
        for (int i = 0; i < r.FormulCollections().Count(); ++i)
            for (int k = 0; k < r.FormulCollections().Items(i)->Count(); ++k)
                all.push_back(r.FormulCollections().Items(i)->Get(k));
        // The forms are gathered completely before any is added, so the walk does not run over
        // collections that are growing.
        std::vector<TPITFormul*> flat;
        for (TPITFormul* f : all)
            Walk(f, flat);
        for (TPITFormul* f : flat) {
            TFormulCollections& cs = f->FormulCollections();
            // Skipping a collection that already holds a form for the person keeps the second pass
            // from adding another copy to everything made by the first.
            for (int i = 0; i < cs.Count(); ++i)
                if (cs.Items(i)->GetCountKogoDanePIT(kogo) == 0) cs.Items(i)->AddExternal(kogo);
        }
    }
}

// The conditions the rules read: ways of taxation, annex numbers, status and strike-out boxes.
const char* const cConditionBoxes[] = {
    "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny",
    "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny",
    "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny",
    "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny",
    "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny",
    "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowWspolnieZMalzonkiemZmarlym.Logiczny",
    "PITBR.PITBR_PodatPosiadStatusCBR.Tak.Logiczny",
    "PITBR.PITBR_PodatPosiadStatusCBR.Nie.Logiczny",
    "PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny",
    "PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT11A.Logiczny"};

// Only forms under the path's root are searched (finding a box by its path is a linear search).
void SetEverywhere(const std::vector<TPITFormul*>& all, const QString& path, bool value) {
    const QString root = path.section(u'.', 0, 0);
    for (TPITFormul* f : all) {
        IDataTransferForm* form = f->DataTransferForm();
        // The first box of a form gives its root, so a form without boxes is passed over before
        // GetItem(0) is asked. For the path PIT37.PIT36PIT37... the root is PIT37, and forms with
        // another root are not searched at all.
        if (form->ItemCount() == 0 ||
            form->GetItem(0)->GetAnalytic().section(u'.', 0, 0).compare(root, Qt::CaseInsensitive) != 0)
            continue;
        // A form of the right root that lacks the box is left alone. Tick would fail in that case,
        // but here one path is tried on many forms.
        if (auto item = form->FindItemByAnalytic(path)) item->SetAsBool(value);
    }
}

} // namespace

TEST_F(TRulesFixture, EveryBlockAClassCanNameHasItsResource) {
    // Sets, because the same block is named again in nearly every round; each missing resource is
    // reported once for a form symbol.
    QSet<QString> missing, named;
    QSet<int> kindsSeen;
    for (TDataTransfer_RodzajRozliczenia kind : {rrPodatnika, rrMalzonkowRazem, rrMalzonkowOsobno}) {
        TRozliczenie_2022 r(&Core, kind);
        r.SetUndoRedoSaveEnabled(false); // no undo state per added form
        AddEverything(r, kogo_podatnika);
        // The spouse's forms are added only in the separate settlement, where she has returns of
        // her own.
        if (kind == rrMalzonkowOsobno) AddEverything(r, kogo_malzonka);
        std::vector<TPITFormul*> all(r.AllPITFormulList().begin(), r.AllPITFormulList().end());
        // Asks all forms for their blocks in the present state and checks that a resource exists
        // for each. It is run after each change of a condition, as a block may be named only under
        // that condition.
        auto collect = [&]() {
            for (TPITFormul* f : all) {
                kindsSeen.insert(f->FormulName().Index);
                QStringList ids;
                f->GetFieldsOrderList(ids);
                for (const QString& id : ids) {
                    named.insert(id);
                    if (!ResourceExists(FieldOrderResourceName(id)))
                        missing.insert(f->FormulName().Symbol + QStringLiteral(": ") + id);
                }
            }
        };
        collect();
        // Each condition box is ticked alone and cleared again before the next, so combinations of
        // ticked boxes are not tried here. Both a ticked and an unticked state are covered for
        // each.
        for (const char* box : cConditionBoxes) {
            SetEverywhere(all, QLatin1String(box), true);
            collect();
            SetEverywhere(all, QLatin1String(box), false);
        }
        // A first and a further PIT/O have different orders, so the annexes are asked with both
        // numbers.
        for (const char* nr : {"1", "2"}) {
            for (TPITFormul* f : all)
                if (f->FormulName().Index == PITO)
                    SetText(f, QStringLiteral("PITO.PITO_NrZalacznika.Liczba"), QLatin1String(nr));
            collect();
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << QStringList(missing.values()).join(u'\n').toStdString();
    // The walk reached the annexes and the slips.
    for (int k : {PITO, PITB, PITZG, PITD, PIT2K, ORDZU, USPW1, USPW2, UPO, SSER, SSEA, SSERA, PITMIT,
                  NIP7B2_5, APAPZ, PIT28B, PITCFI})
        EXPECT_TRUE(kindsSeen.contains(k)) << k;
    EXPECT_GT(named.size(), 150);
}

// What the sending names each form by: the symbol and alias of its send-name record and the name of its
// e-filing definition, over every form of the three kinds of settlement (the spouse's forms included).
TEST_F(TRulesFixture, EveryFormIsSentUnderTheNamesOfItsDefinition) {
    // A set, since forms of the same name occur in several settlements; what is compared is which
    // names occur, not how often.
    QSet<QString> seen;
    for (TDataTransfer_RodzajRozliczenia kind : {rrPodatnika, rrMalzonkowRazem, rrMalzonkowOsobno}) {
        TRozliczenie_2022 r(&Core, kind);
        r.SetUndoRedoSaveEnabled(false);
        AddEverything(r, kogo_podatnika);
        if (kind == rrMalzonkowOsobno) AddEverything(r, kogo_malzonka);
        for (TPITFormul* f : r.AllPITFormulList()) {
            TFormulSendNameRecord send;
            f->DoGetFormulSendNameRecord(send);
            if (send.Symbol.isEmpty()) continue;
            // The entry is the symbol and alias, and for a top-level form also its definition's
            // file: "P38_16 P38_16 P38_16.digx" for a return, "PZ_11 PITZ" for an annex.
            seen.insert(send.Symbol + u' ' + send.Alias +
                        (f->OwnerFormul() ? QString() : u' ' + f->GetDIGXName()));
        }
    }
    QStringList got(seen.begin(), seen.end());
    // The set has no order of its own. The expected names are written in sorted order, so a new
    // one has to be put in its sorted place.
    got.sort();
    // As the definitions and the sending have always named them.
    const QStringList expected =
        QStringLiteral(
            "APAPZ_1C APAPZ,APAPZ_1C APAPZ_2,APAPZ_1C APAPZ_3,APAPZ_1C APAPZ_M,APAP_1C APAP_1C APAP_1C.digx,"
            "APAP_1C APAP_1C_M APAP_1C.digx,DSF1_2 DSF1_2 DSF1_2.digx,DSF1_2 DSF1_2_M DSF1_2.digx,"
            "N7B2_6 NIP7B2_5,N7B2_6 NIP7B2_5_2,N7B2_6 NIP7B2_5_3,N7B2_6 NIP7B2_5_M,N7C3_6 NIP7C3_5,"
            "N7C3_6 NIP7C3_5_2,N7C3_6 NIP7C3_5_3,N7C3_6 NIP7C3_5_M,N7D2_6 NIP7D2_5,N7D2_6 NIP7D2_5_2,"
            "N7D2_6 NIP7D2_5_3,N7D2_6 NIP7D2_5_M,N7_6 N7_6 N7_6.digx,N7_6 N7_6_M N7_6.digx,ORZU_3A "
            "ORDZU#PIT16A,"
            "ORZU_3A ORDZU#PIT28,ORZU_3A ORDZU#PIT36,ORZU_3A ORDZU#PIT36L,ORZU_3A ORDZU#PIT37,"
            "ORZU_3A ORDZU#PIT38,ORZU_3A ORDZU#PIT39,ORZU_3A ORDZU#PITCFC,ORZU_3A ORDZU#PITCSR,"
            "ORZU_3A ORDZU#PITRB,ORZU_3A ORDZU_M#PIT16A,ORZU_3A ORDZU_M#PIT28,ORZU_3A ORDZU_M#PIT36,"
            "ORZU_3A ORDZU_M#PIT36L,ORZU_3A ORDZU_M#PIT37,ORZU_3A ORDZU_M#PIT38,ORZU_3A ORDZU_M#PIT39,"
            "ORZU_3A ORDZU_M#PITCFC,ORZU_3A ORDZU_M#PITCSR,ORZU_3A ORDZU_M#PITRB,P16A_13 P16A_13 "
            "P16A_13.digx,"
            "P16A_13 P16A_13_M P16A_13.digx,P28B_19 PIT28B,P28B_19 PIT28B_2,P28B_19 PIT28B_3,P28B_19 "
            "PIT28B_M,"
            "P28S_25 P28S_25 P28S_25.digx,P28S_25 P28S_25_M P28S_25.digx,P28_25 P28_25 P28_25.digx,"
            "P28_25 P28_25_M P28_25.digx,P2K_9 PIT2K,P2K_9 PIT2K_M,P36LS_19 P36LS_19 P36LS_19.digx,"
            "P36LS_19 P36LS_19_M P36LS_19.digx,P36L_19 P36L_19 P36L_19.digx,P36L_19 P36L_19_M P36L_19.digx,"
            "P36S_30 P36S_30 P36S_30.digx,P36S_30 P36S_30_M P36S_30.digx,P36_30 P36_30 P36_30.digx,"
            "P36_30 P36_30_M P36_30.digx,P38_16 P38_16 P38_16.digx,P38_16 P38_16_M P38_16.digx,"
            "P39_12 P39_12 P39_12.digx,P39_12 P39_12_M P39_12.digx,PBR_6 PITBR,PBR_6 PITBR_2,PBR_6 PITBR_3,"
            "PBR_6 PITBR_M,PB_20 PITB,PB_20 PITB_2,PB_20 PITB_3,PB_20 PITB_M,PCFC_4 PCFC_4 PCFC_4.digx,"
            "PCFC_4 PCFC_4_M PCFC_4.digx,PCFI_2 PITCFI,PCFI_2 PITCFI_2,PCFI_2 PITCFI_3,PCFI_2 PITCFI_M,"
            "PCSR_1 PCSR_1 PCSRS_1.DigX,PCSR_1 PCSR_1_M PCSRS_1.DigX,PDS_6 PITDS,PDS_6 PITDS_2,PDS_6 PITDS_3,"
            "PDS_6 PITDS_M,PDZZ_1 PDZZ_1,PDZZ_1 PDZZ_1_2,PDZZ_1 PDZZ_1_3,PDZZ_1 PDZZ_1_M,PDZ_1 PDZ_1 "
            "PDZ_1.digx,"
            "PDZ_1 PDZ_1_M PDZ_1.digx,PD_30A PITD,PD_30A PITD_M,PIP_4 PITIP#PIT36,PIP_4 PITIP#PIT36L,"
            "PIP_4 PITIP_2#PIT36,PIP_4 PITIP_2#PIT36L,PIP_4 PITIP_3#PIT36,PIP_4 PITIP_3#PIT36L,"
            "PIP_4 PITIP_M#PIT36,PIP_4 PITIP_M#PIT36L,PIT37_29 PIT37_29 PIT37_29.digx,"
            "PIT37_29 PIT37_29_M PIT37_29.digx,PITO_27 PITO,PITO_27 PITO#PIT36,PITO_27 PITO#PIT36L,"
            "PITO_27 PITO#PIT37,PITO_27 PITO_2,PITO_27 PITO_2#PIT36,PITO_27 PITO_2#PIT36L,PITO_27 "
            "PITO_2#PIT37,"
            "PITO_27 PITO_3,PITO_27 PITO_3#PIT36,PITO_27 PITO_3#PIT36L,PITO_27 PITO_3#PIT37,PITO_27 PITO_M,"
            "PITO_27 PITO_M#PIT36,PITO_27 PITO_M#PIT36L,PITO_27 PITO_M#PIT37,PIWZ_2A PITWZ,PIWZ_2A PITWZ_2,"
            "PIWZ_2A PITWZ_3,PIWZ_2A PITWZ_M,PMIT_2B PITMIT#PIT36,PMIT_2B PITMIT#PIT36L,PMIT_2B "
            "PITMIT_2#PIT36L,"
            "PMIT_2B PITMIT_3#PIT36L,PMIT_2B PITMIT_M#PIT36,PMIT_2B PITMIT_M#PIT36L,PM_9 PITM,PM_9 PITM_M,"
            "PNZI_1C PITNZI#PIT36,PNZI_1C PITNZI#PIT36L,PNZI_1C PITNZI_2#PIT36L,PNZI_1C PITNZI_3#PIT36L,"
            "PNZI_1C PITNZI_M#PIT36,PNZI_1C PITNZI_M#PIT36L,POP_2 POP_2 POP_2.digx,POP_2 POP_2_M POP_2.digx,"
            "PPM_1C PITPM#PIT36,PPM_1C PITPM#PIT36L,PPM_1C PITPM_2#PIT36L,PPM_1C PITPM_3#PIT36L,"
            "PPM_1C PITPM_M#PIT36,PPM_1C PITPM_M#PIT36L,PRBS_1 PRBS_1 PRBS_1.DigX,PRBS_1 PRBS_1_M "
            "PRBS_1.DigX,"
            "PSE_3 PITSE,PSE_3 PITSE_2,PSE_3 PITSE_3,PSE_3 PITSE_M,PWZR_2A PITWZR,PWZR_2A PITWZR_2,"
            "PWZR_2A PITWZR_3,PWZR_2A PITWZR_M,PZG_7C PITZG#PIT36,PZG_7C PITZG#PIT36L,PZG_7C PITZG#PIT38,"
            "PZG_7C PITZG#PIT39,PZG_7C PITZG_2#PIT36,PZG_7C PITZG_2#PIT36L,PZG_7C PITZG_2#PIT38,"
            "PZG_7C PITZG_2#PIT39,PZG_7C PITZG_3#PIT36,PZG_7C PITZG_3#PIT36L,PZG_7C PITZG_3#PIT38,"
            "PZG_7C PITZG_3#PIT39,PZG_7C PITZG_M#PIT36,PZG_7C PITZG_M#PIT36L,PZG_7C PITZG_M#PIT38,"
            "PZG_7C PITZG_M#PIT39,PZ_11 PITZ,PZ_11 PITZ_M,SEA_2A SSEA_M_Z1#SSER_M_Z1,SEA_2A SSEA_Z1#SSER_Z1,"
            "SEA_2A SSEA_Z1#SSER_Z2,SEA_2A SSEA_Z2#SSER_Z1,SEA_2A SSEA_Z3#SSER_Z1,SERA_3B "
            "SSERA_M_Z1#SSER_M_Z1,"
            "SERA_3B SSERA_Z1#SSER_Z1,SERA_3B SSERA_Z1#SSER_Z2,SERA_3B SSERA_Z2#SSER_Z1,SERA_3B "
            "SSERA_Z3#SSER_Z1,"
            "SER_5B SSER_M_Z1,SER_5B SSER_Z1,SER_5B SSER_Z2,SER_5B SSER_Z3,Z3_6 Z3_6 Z3_6.digx,"
            "Z3_6 Z3_6_M Z3_6.digx,")
            .split(u',', Qt::SkipEmptyParts);
    // On a failure the names found are printed joined by commas, in the same form as the expected
    // text.
    EXPECT_EQ(got, expected) << got.join(u',').toStdString();
}

TEST_F(TRulesFixture, PIT28BDropsTheSecondSummandsUnderPIT28S) {
    for (const TRyco_2022 kind : {PIT28, PIT28S}) {
        TRozliczenie_2022 r(&Core, rrPodatnika);
        TPITFormul* pit28 = Add(r, kind, kogo_podatnika);
        ASSERT_TRUE(pit28);
        TPITFormul* b = AddAnnex(pit28, PIT28B, kogo_podatnika);
        ASSERT_TRUE(b);
        const QStringList order = Order(b);
        // Under a PIT-28S the annex has 45 blocks fewer than under a PIT-28, 46 against 91.
        EXPECT_EQ(order.size(), kind == PIT28 ? 91 : 46);
        QStringList boxes;
        for (const QString& id : order)
            boxes << BlockBoxes(id);
        EXPECT_EQ(QSet<QString>(boxes.begin(), boxes.end()).size(), boxes.size());
        int second = 0;
        for (const QString& box : boxes) {
            // The paths come from BlockBoxes in capitals, while Tick passes mixed case to the same
            // function: looking up a box ignores case.
            EXPECT_TRUE(b->DataTransferForm()->FindItemByAnalytic(box)) << box.toStdString();
            if (box.contains(QStringLiteral(".PIT28B_PP2"))) ++second;
        }
        // The boxes whose name begins with PIT28B_PP2 are counted: 90 under a PIT-28 and none
        // under a PIT-28S. The first and last box below are the same for both owners.
        EXPECT_EQ(second, kind == PIT28 ? 90 : 0);
        EXPECT_EQ(boxes.first(), QStringLiteral("PIT28B.DANEIDENTYFIKACYJNEOSOBYFIZYCZNEJ.NUMERID.TEKST"));
        EXPECT_EQ(boxes.last(), QStringLiteral("PIT28B.PIT28B_INFORMOOKRESZAWIESZENDG.TEKST"));
        // The return itself is one block of the whole form.
        QStringList own;
        for (const QString& id : Order(pit28))
            own << BlockBoxes(id);
        // A lower limit, so that an empty order cannot slip through the loop that follows without
        // a single check.
        EXPECT_GT(own.size(), 100);
        for (const QString& box : own)
            EXPECT_TRUE(pit28->DataTransferForm()->FindItemByAnalytic(box)) << box.toStdString();
    }
}

TEST_F(TRulesFixture, PITCFIBlocksFollowTheKindsOfTheControlledCompany) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* cfc = Add(r, PITCFC, kogo_podatnika);
    ASSERT_TRUE(cfc);
    TPITFormul* cfi = AddAnnex(cfc, PITCFI, kogo_podatnika);
    ASSERT_TRUE(cfi);
    // Computed at each call, because the annex number and the boxes ticked on the owner both
    // change the answer between the calls.
    auto boxes = [&]() {
        QStringList out;
        for (const QString& id : Order(cfi))
            out << BlockBoxes(id);
        return out;
    };
    // Texts are read as values, without the field number of their stored form.
    SetText(cfc, QStringLiteral("PITCFC.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
            QStringLiteral("Anna"));
    EXPECT_EQ(cfc->GetImiePodatnika(), QStringLiteral("Anna"));
    // A later annex: the heading and the closing amount only.
    SetText(cfi, QStringLiteral("PITCFI.PITCFI_NrZalacznika.Tekst"), QStringLiteral("02"));
    // The heading of 3 and 5 boxes and 1 closing amount: 9 in all.
    EXPECT_EQ(boxes().size(), 3 + 5 + 1);
    // The first annex with no kind ticked: every box of the form once.
    SetText(cfi, QStringLiteral("PITCFI.PITCFI_NrZalacznika.Tekst"), QStringLiteral("01"));
    const QStringList all = boxes();
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // Turning the number back to 01 brings in 2 more boxes in the heading and 110 in the body, 121
    // in all. With no kind ticked nothing is left out.
    EXPECT_EQ(all.size(), 3 + 2 + 5 + 110 + 1);
    // Only pkt 4: the boxes of the other kinds drop out, the order stays free of repeats.
    Tick(cfc, QStringLiteral(
                  "PITCFC.PITCFC_ZagrJednKontrolowana.PITCFC_ZagrJednOKtorejMowaW.Art30fUst3Pkt4.Logiczny"));
    const QStringList p4 = boxes();
    EXPECT_EQ(QSet<QString>(p4.begin(), p4.end()).size(), p4.size());
    EXPECT_FALSE(p4.contains(QStringLiteral("PITCFI.PITCFI_PRZYCHZAGRJEDNKONTROL.KWOTA")));
    // A box of the ticked kind has to be there as well; checking only what is gone would also
    // accept an empty order.
    EXPECT_TRUE(p4.contains(QStringLiteral("PITCFI.PITCFI_SUMAWARTAKTYWZAGRJEDNART30FUST3PKT4LITC.KWOTA")));
    for (const QString& box : p4)
        EXPECT_TRUE(cfi->DataTransferForm()->FindItemByAnalytic(box)) << box.toStdString();
}

TEST_F(TRulesFixture, JointSettlementEndToEnd) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    TPITFormul* pit36 = Add(r, PIT36, kogo_podatnika);
    ASSERT_TRUE(pit36);
    Tick(pit36, QStringLiteral("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania."
                               "OpodatkowWspolnieZMalzonkiemZyjacym.Logiczny"));
    // Both persons' annexes hang under one joint return. The PIT/O, the PIT/ZG and the UPO are
    // asked for the spouse, which matters for the captions below.
    TPITFormul* b1 = AddAnnex(pit36, PITB, kogo_podatnika);
    TPITFormul* b2 = AddAnnex(pit36, PITB, kogo_podatnika);
    TPITFormul* pito = AddAnnex(pit36, PITO, kogo_malzonka);
    TPITFormul* zg = AddAnnex(pit36, PITZG, kogo_malzonka);
    TPITFormul* ordzu = AddAnnex(pit36, ORDZU, kogo_podatnika);
    TPITFormul* slip = AddAnnex(pit36, USPW1, kogo_podatnika);
    TPITFormul* upo = AddAnnex(pit36, UPO, kogo_malzonka);
    ASSERT_TRUE(b1 && b2 && pito && zg && ordzu && slip && upo);
    SetText(pito, QStringLiteral("PITO.PITO_NrZalacznika.Liczba"), QStringLiteral("1"));

    // Rules.
    EXPECT_EQ(pit36->GetCaption(), QStringLiteral("PIT-36 wspólny"));
    EXPECT_EQ(b1->GetCaption(), QStringLiteral("PIT/B podatnika"));
    // The PIT/O was asked for the spouse but is shared on a joint return, so its caption names
    // both. The PIT/ZG stays one person's and names her.
    EXPECT_EQ(pito->GetCaption(), QStringLiteral("PIT/O wspólny"));
    EXPECT_EQ(zg->GetCaption(), QStringLiteral("PIT/ZG małżonka"));
    EXPECT_EQ(ordzu->GetCaption(), QStringLiteral("ORD-ZU wspólny"));
    EXPECT_EQ(upo->GetCaption(), QStringLiteral("UPO wspólny"));
    EXPECT_EQ(zg->GetAdditionalTreeViewItemDescriptionAnalytic(),
              QStringLiteral("PITZG.PITZG_Panstwo.Tekst"));
    TFormulSendNameRecord send;
    zg->DoGetFormulSendNameRecord(send);
    EXPECT_EQ(send.Symbol, QStringLiteral("PZG_7C")); // its e-filing definition's name
    EXPECT_TRUE(send.Alias.endsWith(QStringLiteral("#PIT36")));
    // The path carries a row number, [3], so the rule has to cover the repeated rows of the
    // foreign business and not a single fixed path.
    EXPECT_EQ(b1->GetListType(QStringLiteral("PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_"
                                             "ZagranicaDG[3].PITB_ppZagrKraj_koszty.Tekst")),
              ltKrajWithoutPolska);
    EXPECT_EQ(b1->GetCustomSlownik(QStringLiteral(
                  "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej.PITB_PrzychDG.PITB_ppZagrKraj.Tekst")),
              QStringLiteral("Kraje"));
    EXPECT_FALSE(b1->FieldIsMovable(QStringLiteral("PITB.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst")));
    // A remembered NIP with dashes is offered for the partnership's NIP; a valid PESEL is not.
    const QString nipBox =
        QStringLiteral("PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[2].PITB_NIPSP.Tekst");
    EXPECT_TRUE(b1->FilterChar(nipBox));
    EXPECT_TRUE(b1->GetFilterSlownikValue(nipBox, QStringLiteral("526-000-12-46")));
    EXPECT_FALSE(b1->GetFilterSlownikValue(nipBox, QStringLiteral("440514 013-59")));
    // A box outside the identifier rule takes any remembered value, even a PESEL in the year box;
    // the filter restricts only the boxes it knows.
    EXPECT_TRUE(b1->GetFilterSlownikValue(QStringLiteral("PITB.Rok.Rok"), QStringLiteral("44051401359")));
    EXPECT_EQ(pit36->GetCelZlozeniaKorektaAnalytic(),
              QStringLiteral("rPIT36.PIT36.PIT36PIT37.CelZlozenia.KorektaZeznania.Logiczny"));
    QStringList group;
    pit36->GetAdresRefFields(
        QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.AdresOsobyFizycznej.Gmina.Tekst"), group);
    // The group belongs to the person whose box was asked for: all four boxes are expected, and
    // the first lies in the spouse's part of the return, not the taxpayer's.
    EXPECT_EQ(group.size(), 4);
    EXPECT_TRUE(group.first().startsWith(QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.")));
    EXPECT_TRUE(pit36->SubFieldsIsVisible(
        QStringLiteral("rPIT36.PIT36.PIT36PIT37.Malzonek.AdresOsobyFizycznej.Kraj.Tekst")));

    // Only the last PIT/B of the person carries the totals.
    const QString totals = FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("8"));
    // The totals block is named by b2, which was added last, and not by b1. A PIT/B's order thus
    // depends on the others of the same person.
    EXPECT_FALSE(Order(b1).contains(totals));
    EXPECT_TRUE(Order(b2).contains(totals));
    // Exempt revenue blocks under a plain PIT-36.
    EXPECT_TRUE(Order(b1).contains(FieldOrderBlockID(QStringLiteral("PB_20"), QStringLiteral("2zw"))));

    // The keyboard order of every annex lists its boxes once, and each is a box of the form.
    for (TPITFormul* f : {b1, b2, pito, zg, ordzu, slip}) {
        QStringList boxes;
        for (const QString& id : Order(f))
            boxes << BlockBoxes(id);
        // An empty list would pass both checks below without testing anything. The UPO, which has
        // no keyboard order, is therefore left out of the loop and checked on its own.
        ASSERT_FALSE(boxes.isEmpty()) << f->FormulName().Symbol.toStdString();
        EXPECT_EQ(QSet<QString>(boxes.begin(), boxes.end()).size(), boxes.size())
            << f->FormulName().Symbol.toStdString();
        for (const QString& b : boxes)
            EXPECT_TRUE(f->DataTransferForm()->FindItemByAnalytic(b))
                << f->FormulName().Symbol.toStdString() << " " << b.toStdString();
    }
    EXPECT_TRUE(Order(upo).isEmpty());
    // A joint PIT-37 of the same settlement: its boxes once each, all of them boxes of the form.
    TRozliczenie_2022 r37(&Core, rrMalzonkowRazem);
    // Kept in a settlement of its own, so that the annexes and ticks made for the PIT-36 above do
    // not affect its order.
    TPITFormul* pit37 = Add(r37, PIT37, kogo_podatnika);
    ASSERT_TRUE(pit37);
    Tick(pit37, cJoint37);
    Tick(pit37, QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_ZalacznikPITDDolacza.Malzonek.Logiczny"));
    QStringList boxes37;
    for (const QString& id : Order(pit37))
        boxes37 << BlockBoxes(id);
    EXPECT_GT(boxes37.size(), 250);
    EXPECT_EQ(QSet<QString>(boxes37.begin(), boxes37.end()).size(), boxes37.size());
    // The year's PIT-37 model has no nodes for two HPN boxes of the printed form (its field map skips them).
    const TBoxSetForTest noModel{QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_WYNIKHPNKWOTA.KWOTA"),
                                 QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_OPISZWROTUPOHPN.TEKST")};
    for (const QString& b : boxes37)
        if (!noModel.contains(b)) {
            EXPECT_TRUE(pit37->DataTransferForm()->FindItemByAnalytic(b)) << b.toStdString();
        }
    // The joint PIT-36 names each of its blocks once, and lists its boxes once, all of them boxes of the
    // form.
    const QStringList order = Order(pit36);
    // Blocks and boxes are checked for repeats separately: a block named twice would repeat all
    // its boxes, while two different blocks could still share one.
    EXPECT_EQ(QSet<QString>(order.begin(), order.end()).size(), order.size());
    EXPECT_TRUE(order.contains(QStringLiteral("586C1210-D07D-4e0e-A2AE-1C7BA63D2CCE")));
    QStringList boxes36;
    for (const QString& id : order)
        boxes36 << BlockBoxes(id);
    EXPECT_EQ(QSet<QString>(boxes36.begin(), boxes36.end()).size(), boxes36.size());
    EXPECT_GT(boxes36.size(), 900);
    for (const QString& b : boxes36)
        EXPECT_TRUE(pit36->DataTransferForm()->FindItemByAnalytic(b)) << b.toStdString();
    // Printed order: the heading first, the attorney last, the spouse's address after the same-address box.
    EXPECT_EQ(
        boxes36.first(),
        QStringLiteral(
            "RPIT36.PIT36.PIT36PIT37.PODATNIK.DANEIDENTYFIKACYJNEOSOBYFIZYCZNEJ.SKRESLENIENIP.LOGICZNY"));
    EXPECT_EQ(boxes36.last(),
              QStringLiteral("RPIT36.PIT36.PIT36PIT37.PIT36PIT37_IMIENAZWISKOPELNOMOCNIKA.TEKST"));
    // The country box of the spouse's address must come directly after the same-address box. If
    // both were missing the sides would be -1 and 0, so the check fails then too.
    EXPECT_EQ(
        boxes36.indexOf(QStringLiteral("RPIT36.PIT36.PIT36PIT37.MALZONEK.ADRESOSOBYFIZYCZNEJ.KRAJ.TEKST")),
        boxes36.indexOf(QStringLiteral("RPIT36.PIT36.PIT36PIT37.MALZONEK.ADRESOSOBYFIZYCZNEJ."
                                       "ADRESZAMIESZMALZONKTAKISAMJAKPODATN.LOGICZNY")) +
            1);
}

TEST(Rules2022, BoxSetsFindPathsAsTheirUpperCaseText) {
    // The sample holds letters whose capitals are not simple: Polish letters, and a word that
    // "straße" turns into when put in capitals.
    const rules_2022::TBoxSet set = rules_2022::Boxes({"PITO.Ulga.Kwota", "Żółw.x", "strasse", "K"});
    // Each path tries one way to go wrong: another case, one letter short, letters without their
    // marks, an empty path, an extra part at the end. "straße" has 6 characters but its capitals
    // have 7, so comparing lengths first would miss it. U+212A looks like K and folds to k, yet is
    // its own capital, so it must not match.
    const QStringList paths = {QStringLiteral("PITO.Ulga.Kwota"),
                               QStringLiteral("pito.ulga.KWOTA"),
                               QStringLiteral("pito.ulga.kwot"),
                               QStringLiteral("żółw.X"),
                               QStringLiteral("Zolw.x"),
                               QString::fromUtf16(u"stra\u00DFe"),
                               QStringLiteral("STRASSE"),
                               QString::fromUtf16(u"\u212A"),
                               QStringLiteral("k"),
                               QString(),
                               QStringLiteral("PITO.Ulga.Kwota.X")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // The plain way, building the upper-case text and looking it up, is the measure; In must
        // give the same answer for each path, whatever shorter way it takes.
        EXPECT_EQ(rules_2022::In(set, path), set.contains(path.toUpper()));
        // An empty set holds nothing, not even the empty path.
        EXPECT_FALSE(rules_2022::In(rules_2022::TBoxSet(), path));
    }
    // The loop compares two answers and would pass if both were false each time, so one match is
    // demanded outright.
    EXPECT_TRUE(rules_2022::In(set, QStringLiteral("pito.ulga.kwota")));
}
