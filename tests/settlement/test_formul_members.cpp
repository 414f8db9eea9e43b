/*
 * Exercises the members of a settlement form: its value records, boxes, locks, correction mark,
 * reference number, annexes and person. Some tests use a bare form with no boxes to pin the empty
 * answers, while the fixture tests build a 2022 settlement and add forms through YearCollection
 * and AddExternal. Boxes are reached by number or by analytic text, and AnalyticOf turns the first
 * into the second. Two tests change shared set-up, a registered class and a type's variant
 * analytic, and put it back at their end.
 */
#include "year_fakes.h"

#include "calc/framework/text_values.h"

#include "base/currency.h"
#include "calc/framework/settlement_structure.h"

#include <pugixml.hpp>

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

using TMembersFixture = TYearModuleFixture;

// Gives an empty text when the form has no such box. The form itself must have a DataTransferForm,
// so bare forms cannot be passed.
QString AnalyticOf(TPITFormul* f, int Box) {
    auto item = f->DataTransferForm()->FindItem(Box);
    return item ? item->GetAnalytic() : QString();
}

// A PIT-37 whose annex collections come in the reverse order of the structure.
class TReversedPIT37 : public TPIT37_2022 {
public:
    using TPIT37_2022::TPIT37_2022;
    // The base call must come first, since it creates the collections to reverse. Pairs are
    // swapped from both ends inward: with three, 0 and 2 change places and 1 stays. With none or
    // one the loop does not run.
    void CreateSubFormulCollections() override {
        TPIT37_2022::CreateSubFormulCollections();
        TFormulCollections& cs = FormulCollections();
        for (int i = 0, j = cs.Count() - 1; i < j; ++i, --j)
            cs.Swap(i, j);
    }
};

class TOrdered : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
    // The names are deliberately not in alphabetical order, so a digest taken over a sorted list
    // would differ.
    void GetFieldsOrderList(QStringList& List) override {
        List << QStringLiteral("B1") << QStringLiteral("A2");
    }
};

} // namespace

TEST(FormulRecords, CurrencySplitAndSendNameRecords) {
    TCurrencyRecord sum;
    EXPECT_TRUE(sum.Empty());
    sum.Add(TCurrencyRecord::Create(Currency::FromInt(5), true)); // an empty one adds nothing
    EXPECT_TRUE(sum.Empty());
    EXPECT_EQ(sum.Value, Currency());
    sum.Add(TCurrencyRecord::Create(Currency::FromDouble(10.25), false));
    // Amounts keep four decimal places: 10.25 - 0.0001 must give 10.2499 and not be rounded to
    // 10.25.
    sum.Add(TCurrencyRecord::Create(Currency::FromDouble(-0.0001), false));
    EXPECT_FALSE(sum.Empty());
    EXPECT_EQ(sum.Value, Currency::FromDouble(10.2499));
    // Clearing the empty mark leaves the amount alone, while setting it, as below, also resets the
    // amount to 0.
    sum.SetEmpty(false);
    EXPECT_EQ(sum.Value, Currency::FromDouble(10.2499));
    sum.SetEmpty(true);
    EXPECT_TRUE(sum.Empty());
    EXPECT_EQ(sum.Value, Currency());

    const TIntegerRecord i = TIntegerRecord::Create(7, false);
    EXPECT_EQ(i.Value, 7);
    EXPECT_FALSE(i.Empty);
    EXPECT_EQ(TSplitTextRecord().MaxCount, -1);
    TPITFormul bare(nullptr, kogo_podatnika, nullptr);
    EXPECT_EQ(bare.GetSplitText(QStringLiteral("X")).MaxCount, -1);
    EXPECT_TRUE(bare.GetSplitText(QStringLiteral("X")).Analytic.isEmpty());
    EXPECT_TRUE(bare.IMGHelp(QStringLiteral("X")).IsEmpty());

    EXPECT_TRUE(
        TFormulSendNameRecord::Create(QStringLiteral(" "), QString(), QStringLiteral("\t")).IsEmpty());
    EXPECT_FALSE(TFormulSendNameRecord::Create(QString(), QStringLiteral("A"), QString()).IsEmpty());
    // Without a form and without analytics every question answers empty.
    EXPECT_FALSE(bare.GetIsKorekta());
    // With no box to hold the mark, the call must simply have no effect.
    bare.SetIsKorekta(true);
    EXPECT_TRUE(bare.GetFieldText(QStringLiteral("X")).isEmpty());
    EXPECT_EQ(bare.GetFieldCurrency(QStringLiteral("X")), Currency());
    EXPECT_TRUE(bare.GeteDekNrRef().isEmpty());
    EXPECT_TRUE(bare.GetFormulSendNameRecord().IsEmpty());
    EXPECT_FALSE(bare.GetLastOwnerFormul());
    EXPECT_FALSE(bare.GetOwnerFormulCollection());
    EXPECT_TRUE(bare.GetAllFieldAnalytics().isEmpty());

    auto empty = TPITFormul::CreateEmpty<TPIT37_2022>();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Rozliczenie());
    EXPECT_FALSE(empty->DataTransferForm());
    EXPECT_FALSE(empty->GetCelZlozeniaKorektaAnalytic().isEmpty()); // a class question needs no form
}

TEST(FormulRecords, FieldsOrderIsTheDigestOfTheListText) {
    TOrdered f(nullptr, kogo_podatnika, nullptr);
    QStringList list;
    // The items are joined with CR LF and no line end after the last one. The MD5 of that text is
    // written as 32 upper-case hex digits, two for each of its 16 bytes.
    const QString digest = f.FieldsOrder(list);
    EXPECT_EQ(list, QStringList({QStringLiteral("B1"), QStringLiteral("A2")}));
    EXPECT_EQ(digest, QString::fromLatin1(
                          QCryptographicHash::hash("B1\r\nA2", QCryptographicHash::Md5).toHex().toUpper()));
    EXPECT_EQ(digest.size(), 32);
}

TEST(FormulRecords, AttributeRoutinesWriteOnlyWhatCarriesSomething) {
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("FORMUL");
    // An empty text and a false value write no attribute. Nothing is lost, because a missing
    // attribute reads back as empty or false.
    TPITFormul::SetXMLNodeString(n, "EMPTY", QString());
    TPITFormul::SetXMLNodeString(n, "TEXT", QStringLiteral("Łąka"));
    TPITFormul::SetXMLNodeBoolean(n, "NO", false);
    TPITFormul::SetXMLNodeBoolean(n, "YES", true);
    EXPECT_FALSE(n.attribute("EMPTY"));
    EXPECT_FALSE(n.attribute("NO"));
    EXPECT_EQ(TPITFormul::GetXMLNodeString(n, "TEXT"), QStringLiteral("Łąka"));
    EXPECT_TRUE(TPITFormul::GetXMLNodeBoolean(n, "YES"));
    EXPECT_FALSE(TPITFormul::GetXMLNodeBoolean(n, "MISSING"));
    EXPECT_TRUE(TPITFormul::GetXMLNodeString(n, "MISSING").isEmpty());
}

TEST_F(TMembersFixture, ValuesOfBoxesAndTheirLocks) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(pit37);
    TPITFormul* pito = pit37->FormulCollections().Items(0)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(pito);
    const QString revenue = AnalyticOf(pit37, 52);
    ASSERT_FALSE(revenue.isEmpty());

    pit37->SetCurrencyRecord(TCurrencyRecord::Create(Currency::FromDouble(1234.5), true), revenue);
    EXPECT_TRUE(pit37->DataTransferForm()->FindItem(52)->GetIsEmpty()); // an empty record sets nothing
    // The analytic is given in lower case here and read back in its own case, so the box is found
    // regardless of case.
    pit37->SetCurrencyRecord(TCurrencyRecord::Create(Currency::FromDouble(1234.5), false), revenue.toLower());
    EXPECT_EQ(pit37->GetFieldCurrency(revenue), Currency::FromDouble(1234.5));
    EXPECT_EQ(pit37->GetFieldText(revenue), QStringLiteral("1234,5"));
    // A box that is no amount box keeps its value and answers 0.
    const QString korekta = pit37->GetCelZlozeniaKorektaAnalytic();
    pit37->SetCurrencyRecord(TCurrencyRecord::Create(Currency::FromInt(1), false), korekta);
    EXPECT_EQ(pit37->GetFieldCurrency(korekta), Currency());
    EXPECT_TRUE(pit37->GetFieldText(QStringLiteral("PIT37.Nie.Ma.Takiego")).isEmpty());

    const QStringList& all = pit37->GetAllFieldAnalytics();
    EXPECT_TRUE(all.contains(revenue));
    for (const QString& a : all)
        EXPECT_FALSE(a.toUpper().contains(QLatin1String("_PARENT"))) << a.toStdString();
    // Comparing addresses shows that the second call returns the same list object and does not
    // build a new one.
    EXPECT_EQ(&all, &pit37->GetAllFieldAnalytics());

    // The settlement's lock reaches every box of the form and of its annexes, and comes off again.
    const auto allLocked = [](TPITFormul* f, bool v) {
        // Returns false at the first box whose lock differs. A form without boxes fails as well,
        // so the check cannot pass on nothing.
        IDataTransferForm* form = f->DataTransferForm();
        for (int i = 0; i < form->ItemCount(); ++i)
            if (form->GetItem(i)->GetCalcLock() != v) return false;
        return form->ItemCount() > 0;
    };
    r.CalcLock(true);
    EXPECT_TRUE(r.GetCalcLock());
    EXPECT_TRUE(allLocked(pit37, true));
    EXPECT_TRUE(allLocked(pito, true));
    // The lock is changed at three levels in turn, settlement, collection and form, and each time
    // it must reach the annex below.
    YearCollection(r, PIT37)->CalcLock(false);
    EXPECT_TRUE(allLocked(pit37, false));
    EXPECT_TRUE(allLocked(pito, false));
    pit37->CalcLock(true);
    EXPECT_TRUE(allLocked(pito, true));
}

TEST_F(TMembersFixture, BoxRoutinesOfTheUnit) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit37);
    IDataTransferForm* form = pit37->DataTransferForm();
    const QString korekta = pit37->GetCelZlozeniaKorektaAnalytic();
    auto box = FindFormFieldByAnalytic(form, korekta.toUpper());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetAnalytic(), korekta);
    EXPECT_FALSE(FindFormFieldByAnalytic(form, QStringLiteral("PIT37.Nie.Ma")));
    EXPECT_FALSE(FindFormFieldByAnalytic(nullptr, korekta));
    EXPECT_FALSE(GetFormFieldBool(form, korekta));
    // Box 52 holds an amount, and asking an amount box for a yes or no gives false.
    EXPECT_FALSE(GetFormFieldBool(form, AnalyticOf(pit37, 52))); // no yes/no box

    // Each line is a box symbol or number, an equals sign and a value, with a comma as the decimal
    // sign. The unknown name BRAK and the line without an equals sign must leave the values before
    // them in place.
    SetFormulValuesFromText(pit37,
                            box->GetSymbol() + QStringLiteral("=True\r\n52=250,5\r\nBRAK=1\r\nbez znaku"));
    EXPECT_TRUE(GetFormFieldBool(form, korekta));
    EXPECT_EQ(form->FindItem(52)->GetAsCurr(), Currency::FromDouble(250.5));
    SetFormulValuesFromText(pit37, box->GetSymbol() + QStringLiteral("=0"));
    EXPECT_FALSE(GetFormFieldBool(form, korekta));
    // A yes/no box takes True and -1 as yes and 0 as no.
    SetFormulValuesFromText(pit37, box->GetSymbol() + QStringLiteral("=-1"));
    EXPECT_TRUE(GetFormFieldBool(form, korekta));

    EXPECT_EQ(KogoToText(kogo_podatnika), QStringLiteral("podatnika"));
    EXPECT_EQ(KogoToText(kogo_malzonka), QStringLiteral("małżonka"));
}

TEST_F(TMembersFixture, CorrectionSendNamesAndTheReferenceNumber) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(pit37);
    EXPECT_FALSE(pit37->GetIsKorekta());
    const TFormulSendNameRecord plain = pit37->GetFormulSendNameRecord();
    ASSERT_FALSE(plain.Caption.trimmed().isEmpty());
    // The mark adds " korekta" to the caption used for sending but leaves the symbol as it was.
    pit37->SetIsKorekta(true);
    EXPECT_TRUE(pit37->GetIsKorekta());
    EXPECT_EQ(pit37->GetFormulSendNameRecord().Caption, plain.Caption + QStringLiteral(" korekta"));
    EXPECT_EQ(pit37->GetFormulSendNameRecord().Symbol, plain.Symbol);

    // Spouses separately: the person word goes to the end, once.
    EXPECT_EQ(pit37->GetSendCaption(), QStringLiteral("PIT-37 małżonka"));
    // In a settlement of the taxpayer alone there is nobody to tell apart, so the caption gets no
    // person word.
    TRozliczenie_2022 one(&Core, rrPodatnika);
    TPITFormul* single = YearCollection(one, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->GetSendCaption(), single->GetCaption());

    // The reference number is kept in box 600, so it can also be read as that box's text.
    pit37->SeteDekNrRef(QStringLiteral("ab12CD"));
    EXPECT_EQ(pit37->GeteDekNrRef(), QStringLiteral("ab12CD"));
    EXPECT_EQ(pit37->GetFieldText(AnalyticOf(pit37, 600)), QStringLiteral("ab12CD"));
    pit37->SetUpperCaseTexts(true);
    // The reference stands as the receipt gives it, whatever the form's upper-case switch.
    EXPECT_EQ(pit37->GetUpperCaseText(AnalyticOf(pit37, 600), QStringLiteral("AB12cd")),
              QStringLiteral("AB12cd"));
    pit37->SeteDekNrRef(QString());
    EXPECT_TRUE(pit37->GeteDekNrRef().isEmpty());
}

TEST_F(TMembersFixture, OwnersAnnexesAndTheirStructureOrder) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit37);
    TFormulCollection* annexes = pit37->FormulCollections().Items(0);
    TPITFormul* pito = annexes->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pito);
    EXPECT_EQ(pito->GetLastOwnerFormul(), pit37);
    EXPECT_FALSE(pit37->GetLastOwnerFormul());
    EXPECT_EQ(pito->GetOwnerFormulCollection(), annexes);
    EXPECT_EQ(pit37->GetOwnerFormulCollection(), YearCollection(r, PIT37));
    // Belongs to no collection, so the form must refuse to delete it and leave its own annex in
    // place.
    TPITFormul stranger(nullptr, kogo_podatnika, nullptr);
    EXPECT_FALSE(pit37->DeleteSubFormul(&stranger));
    EXPECT_TRUE(pit37->DeleteSubFormul(pito));
    EXPECT_EQ(annexes->Count(), 0);
    EXPECT_FALSE(pit37->DeleteSubFormul(pito));

    // Annex collections made in another order are put in the structure's order once built.
    RegisterFormClass(QStringLiteral("TPIT37_2022"), MakeForSet<TReversedPIT37>);
    TPITFormul* spouse = YearCollection(r, PIT37)->AddExternal(kogo_malzonka);
    // Makes sure the replaced class was really used; with the usual class the order check below
    // would prove nothing about reordering.
    ASSERT_TRUE(dynamic_cast<TReversedPIT37*>(spouse));
    TXMLFormul* entry = spouse->GetXMLFormul();
    ASSERT_TRUE(entry);
    QStringList expected, got;
    // The expected order is read from the structure entry itself. Child nodes that are not forms
    // are skipped, because they have no collection to compare with.
    for (TXMLNode* c : entry->ChildNodes())
        if (auto* e = dynamic_cast<TXMLFormul*>(c)) expected << e->FType;
    for (int i = 0; i < spouse->FormulCollections().Count(); ++i)
        got << spouse->FormulCollections().Items(i)->FormulName().Symbol;
    EXPECT_EQ(got, expected);
    // Pins the first symbol as well, so the comparison above cannot succeed with two empty lists.
    EXPECT_EQ(got.first(), QStringLiteral("PO_27"));
    // Registers the usual classes again, because the name TPIT37_2022 would otherwise go on
    // producing the reversed form in later tests.
    RegisterTestFormClasses();
}

TEST_F(TMembersFixture, TheSVariantBoxDrivesTheEntrysFlag) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(pit37);
    TXMLFormul* entry = pit37->GetXMLFormul();
    ASSERT_TRUE(entry && entry->GetFormulTypeRef());
    // The year's PIT-37 has no variant box: borrow a yes/no box for it.
    const QString box = pit37->GetCelZlozeniaKorektaAnalytic();
    pit37->UpdateControl(box);
    EXPECT_FALSE(entry->GetFormularzSType(1)); // no variant analytic: nothing
    entry->GetFormulTypeRef()->FSTypeAnalytic = box;
    // The flag is the opposite of the box: no in the box sets it, yes clears it. The argument of
    // GetFormularzSType picks the person, so the spouse's form changes entry 1 and leaves 0 alone.
    pit37->SetIsKorekta(false);
    pit37->UpdateControl(box.toLower());
    EXPECT_TRUE(entry->GetFormularzSType(1));
    EXPECT_FALSE(entry->GetFormularzSType(0));
    // Changing the box does not move the flag by itself. It follows when UpdateControl is called
    // with the variant box, so the call for box 52 leaves the old value.
    pit37->SetIsKorekta(true);
    pit37->UpdateControl(AnalyticOf(pit37, 52)); // another box: nothing
    EXPECT_TRUE(entry->GetFormularzSType(1));
    pit37->UpdateControl(box);
    EXPECT_FALSE(entry->GetFormularzSType(1));
    // The analytic was set on the type object the entry refers to, not on the form, so it is
    // emptied again here.
    entry->GetFormulTypeRef()->FSTypeAnalytic.clear();
}

TEST_F(TMembersFixture, PersonOfAnElement) {
    struct TCase {
        const char* Text;
        bool Ok;
        TKogoDanePIT Kogo;
    };
    // Spaces around the number are ignored, and anything other than 0 or 1 is refused. The person
    // given in a refused row is a filler that is not compared.
    const TCase cases[] = {{"0", true, kogo_podatnika},  {"1", true, kogo_malzonka},
                           {" 1 ", true, kogo_malzonka}, {"2", false, kogo_podatnika},
                           {"x", false, kogo_podatnika}, {"", false, kogo_podatnika}};
    for (const TCase& c : cases) {
        TKogoDanePIT kogo = kogo_podatnika;
        EXPECT_EQ(TPITFormul::GetKogoFromText(nullptr, QString::fromLatin1(c.Text), kogo), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(kogo, c.Kogo) << c.Text;
        }
    }
    // A joint form of a joint settlement is the taxpayer's whatever its number says.
    TRozliczenie_2022 joint(&Core, rrMalzonkowRazem);
    TXMLFormul* entry = YearCollection(joint, PIT37)->GetXMLFormul();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->FWspolny);
    // Starts as the spouse, and the text says spouse too, so the taxpayer in the result can come
    // just from the joint form's rule.
    TKogoDanePIT kogo = kogo_malzonka;
    EXPECT_TRUE(TPITFormul::GetKogoFromText(entry, QStringLiteral("1"), kogo));
    EXPECT_EQ(kogo, kogo_podatnika);
    // The joint rule does not excuse a bad text: one that is no number is still refused.
    EXPECT_FALSE(TPITFormul::GetKogoFromText(entry, QStringLiteral("nie"), kogo));
}
