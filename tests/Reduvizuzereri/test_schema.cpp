#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/utils.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_schema {

using namespace RycoPrep;

static const char kSchema[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root name="test">
  <head src="IDENT"><params><cpt>DANE IDENTYFIKACYJNE</cpt></params>
    <form src="DaneIdent"><params><cpt><![CDATA[Dane %podatnika%]]></cpt></params>
      <Sekcja name=""><params/>
        <Grupa name=""><params/>
          <tekst name="imieP"><params><cpt>Imię</cpt><attr>P</attr><PIT36_nrpp>12</PIT36_nrpp></params></tekst>
          <wybor name="stan"><params><attr>"tak","nie"</attr><PIT36_nrpp>64</PIT36_nrpp><PIT36_nrpm>64</PIT36_nrpm></params></wybor>
        </Grupa>
      </Sekcja>
      <GrupaEnad name="x"><kwota name="hidden"><params/></kwota></GrupaEnad>
    </form>
    <form src="NoParams"/>
  </head>
  <head src="DG"><params><cpt>Działalność</cpt></params>
    <kwota name="PrzychodDG"><params/></kwota>
    <kwota name="KosztyDG"><params/></kwota>
    <kwotanu name="DochodDG"><params><fa>PrzychodDG-KosztyDG</fa></params></kwotanu>
    <procent name="Stawka"><params><attr>max=100%</attr></params></procent>
    <kwota name="Flag"><params/></kwota>
    <kwota name="Gated"><params><fa>JEŻELI(Flag=1;Enable;Disable)</fa></params></kwota>
    <kwota name="Ref\x@"><params/></kwota>
    <Item name=""><params><attr>[#3],Keys=nazwa</attr></params>
      <tekst name="nazwa"><params/></tekst>
      <kwota name="Kwota"><params/></kwota>
    </Item>
    <kwota name="Razem"><params><fa>SUM(ΣKwota)</fa></params></kwota>
    <kwota name="Two"><params><fa>IF(Flag=1;1;0),IF(Flag=2;2;0)</fa></params></kwota>
  </head>
  <head src="!SETTINGS"><params/>
    <FieldKey name="fk"><params><PIT36_nrpp>PITZG[#]@6</PIT36_nrpp></params></FieldKey>
  </head>
  <head src="NOPARAMS"/>
</root>)";

class PrepSchema : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.path() + "/Ryco2031XML");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSchema);
        f.close();
        SetPluginResourceFolder(dir.path());
        ClearRycoDataDefs();
        def = GetRycoDataDef(2031, 0);
    }
    void TearDown() override {
        ClearRycoDataDefs();
        SetPluginResourceFolder(QString());
    }
    TSimpleDef* simple(const char* path) {
        TElementDef* e = nullptr;
        EXPECT_TRUE(def->FindElementDef(QString::fromUtf8(path), e)) << path;
        return e && e->Kind() == TElementKind::Simple ? static_cast<TSimpleDef*>(e) : nullptr;
    }
    QTemporaryDir dir;
    std::shared_ptr<TRycoDataDef> def;
};

TEST_F(PrepSchema, ReaderAndModel) {
    EXPECT_EQ(def->ResName(), "Ryco2031XML");
    ASSERT_EQ(def->MenuItems().size(), 3u); // the head without params is ignored
    EXPECT_EQ(def->Forms().size(), 3u);     // DaneIdent, DG (a head that is a form), !SETTINGS
    TSimpleDef* imie = simple("DaneIdent\\imieP");
    ASSERT_TRUE(imie);
    EXPECT_EQ(simple("\\\\DaneIdent\\imieP"), imie);
    EXPECT_EQ(simple("\\DaneIdent\\Wrong\\imieP"), imie);
    TElementDef* e = nullptr;
    EXPECT_FALSE(def->FindElementDef("\\\\", e));
    EXPECT_FALSE(def->FindElementDef("DaneIdent\\hidden", e)); // GrupaEnad is skipped
    EXPECT_EQ(imie->GetDefPath(), "DaneIdent\\imieP");
    EXPECT_EQ(imie->GetDataPath(1, kd_podatnika, PIT_NoType), "\\*\\DaneIdent#P\\imieP");
    auto* form = static_cast<TFormDef*>(imie->FormDef());
    EXPECT_EQ(ReplaceCaptionTags(form->GetFormCaption(), kd_malzonka, 0),
              "DANE IDENTYFIKACYJNE: Dane małżonka");
    TElementDef* kw = nullptr;
    ASSERT_TRUE(def->FindElementDef("DG\\Item\\Kwota", kw));
    EXPECT_EQ(kw->GetDataPath(2, kd_malzonka, PIT_Skala), "\\SA:*\\DG#M\\Item[2]\\Kwota");
    EXPECT_EQ(kw->ItemDef()->MaxItem(), 3);
    TSimpleDef* ref = simple("DG\\x");
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->IsElementReference()); // names no element: a plain element
    EXPECT_THROW(GetRycoDataDef(2020, 0), EPrepError);
    try {
        GetRycoDataDef(2032, 5);
        ADD_FAILURE();
    } catch (const EPrepError& err) {
        EXPECT_EQ(err.Message(), "Nie znaleziono zasobów w wersji 5 dla 2032 roku.");
    }
    EXPECT_EQ(GetRycoDataDef(2031, -1)->Version(), -1); // only version 0 exists: a new schema
    auto v3 = GetRycoDataDef(2031, 3);
    EXPECT_EQ(GetRycoDataDef(2031, -1)->Version(), -1);
}

TEST(PrepAttributes, Words) {
    TAttributes a;
    a.Load("P,M");
    EXPECT_EQ(a.DlaKogo(), KogoSet(kd_podatnika));
    EXPECT_TRUE(a.IsAttribute("M"));
    TAttributes b;
    b.Load("SA:LN");
    EXPECT_EQ(b.PITTypes(), 0u);
    TAttributes c;
    b.Load("XX:");
    EXPECT_EQ(b.PITTypes(), AllPITTypes);
    c.Load("imp:AsEmpty,[#],Keys=nazwaDR&[krajDR],^\"jeden\",kilka");
    EXPECT_TRUE(c.GetAsEmpty(dir_Import));
    EXPECT_FALSE(c.GetAsEmpty(dir_Undef));
    EXPECT_EQ(c.GetItems(1), "jeden");
    ASSERT_EQ(c.DataKeys().size(), 1);
    const TDataKey& k = c.DataKeys()[0];
    EXPECT_TRUE(k.FDataKeyItems[1].FIsOptional);
    EXPECT_TRUE(k.SameKeys({TValue::FromString("A"), TValue()},
                           {TValue::FromString("a"), TValue::FromString("PL")}, true));
    EXPECT_FALSE(k.SameKeys({TValue::FromString("A"), TValue::FromString("PL")},
                            {TValue::FromString("A"), TValue::FromString("DE")}, true));
    EXPECT_FALSE(k.SameKeys({TValue(), TValue()}, {TValue(), TValue()}, true));
    TDataKey k2 = TDataKey::FromString("PeselPro|ImiePro&NazwiskoPro&DataUrPro");
    EXPECT_EQ(k2.FDataKeyItems.size(), 4);
    EXPECT_EQ(k2.FOperators[0], dko_Or);
}

TEST_F(PrepSchema, SimpleValues) {
    SetRegionalFormatSettings(TFormatSettings{',', QChar(0xA0), "dd-MM-yyyy", '-'});
    TRycoData d(2031, 0);
    TSimpleDef* przychod = simple("DG\\PrzychodDG");
    ASSERT_TRUE(przychod);
    TValueData* v = d.GetValueData(przychod->GetDataPath(1, kd_podatnika, PIT_NoType), true);
    const QString typed = QString("1") + QChar(0xA0) + "234,56";
    v->SetInputText(przychod->EncodeInputText(typed));
    EXPECT_EQ(v->InputText(), QString("1") + QChar(0xA0) + QString("234") + QChar(0xB7) + "56");
    EXPECT_TRUE(przychod->PrepareValue(v, true, true));
    EXPECT_EQ(v->Value(), TValue::FromCurrencyRaw(12345600));
    EXPECT_EQ(v->OutputText(), typed);

    struct R {
        TSimpleType t;
        double in;
        const char* out;
    };
    for (const R& r : {R{kwotaG, 12.34, "12.3"}, R{kwotaGG, 12.34, "12.4"}, R{kwota, 12.345, "12.35"},
                       R{kwota, -12.345, "-12.35"}, R{kwotaNU, -5, "0"}, R{kwotaC, 2.5, "3"}}) {
        TValue out;
        TSimpleDef::SetResult(out, r.t, TValue::FromFloat(r.in), false);
        EXPECT_EQ(out.ToString(), QString::fromUtf8(r.out)) << int(r.t) << " " << r.in;
    }
    QString err;
    TSimpleDef* stawka = simple("DG\\Stawka");
    EXPECT_FALSE(stawka->CheckValue(TValue::FromFloat(120), true, err));
    EXPECT_EQ(err, "Wartość 120 przekracza maksymalną \"100\"");
    TSimpleDef* dochod = simple("DG\\DochodDG");
    EXPECT_FALSE(dochod->CheckValue(TValue::FromCurrency(-5), true, err));
    EXPECT_EQ(err, "Kwota nie może być ujemna.");
    TSimpleDef* stan = simple("DaneIdent\\stan");
    QString out;
    EXPECT_TRUE(stan->ValueToOutput(TValue::FromInt(2), true, kd_podatnika, out, true, err));
    EXPECT_EQ(out, QString(QChar(0x221A)) + " - nie");
    // dates: stored independently of the regional settings, the day checked after year and month
    TRycoDataDef& schema = *def;
    (void)schema;
    TXmlNode dn;
    dn.name = "data";
    dn.attrs.insert("name", "Dt");
    TSimpleDef date(def.get(), &dn, dataType);
    TValueData* dv = d.GetValueData("\\*\\DG#P\\Dt", true);
    dv->SetInputText(date.EncodeInputText("31-02-2022"));
    EXPECT_EQ(dv->InputText(), "2022~02~31");
    EXPECT_FALSE(date.ValueFromText(dv));
    EXPECT_TRUE(
        dv->ErrRec().FErrText.startsWith("Wprowadzonego tekstu \"31-02-2022\" nie można przetworzyć na datę: "
                                         "Niewłaściwy numer dnia: 31.."));
    dv->SetInputText(date.EncodeInputText("28-02-2022"));
    EXPECT_TRUE(date.ValueFromText(dv));
    EXPECT_EQ(dv->JSONText(), "02/28/2022");
    dv->SetInputText("!empty");
    EXPECT_TRUE(date.ValueFromText(dv));
    EXPECT_TRUE(dv->Value().IsEmpty());
    EXPECT_FALSE(dv->ErrRec().IsErr());
}

TEST_F(PrepSchema, CalculationOverEnteredData) {
    SetRegionalFormatSettings(TFormatSettings{',', QChar(0xA0), "dd-MM-yyyy", '-'});
    TRycoData d(2031, 0);
    const QString dg = "\\*\\DG#P\\";
    d.GetValueData(dg + "Flag", true);
    QString errors;
    def->Calculate(&d, nullptr, kd_podatnika, false, errors);
    TTreeDataNode* n = nullptr;
    ASSERT_TRUE(d.FindNode(dg + "DochodDG", n));                           // made by its formula
    EXPECT_TRUE(static_cast<TValueData*>(n)->Value().IsEmpty());           // operands empty: stays empty
    EXPECT_TRUE(errors.contains("pusty element")) << errors.toStdString(); // two IFs joined by a comma
    d.SetValue(dg + "PrzychodDG", TValue::FromCurrency(150), "");
    d.SetValue(dg + "KosztyDG", TValue::FromCurrency(100), "");
    d.SetValue(dg + "Flag", TValue::FromCurrency(2), "");
    def->Calculate(&d, nullptr, kd_podatnika, false, errors);
    auto val = [&](const QString& p) {
        TTreeDataNode* x = nullptr;
        return d.FindNode(p, x) ? static_cast<TValueData*>(x) : nullptr;
    };
    EXPECT_EQ(val(dg + "DochodDG")->Value().ToString(), "50");
    EXPECT_FALSE(val(dg + "Gated")->IsEnabled());
    d.SetValue(dg + "Flag", TValue::FromCurrency(1), "");
    def->Calculate(&d, nullptr, kd_podatnika, false, errors);
    EXPECT_TRUE(val(dg + "Gated")->IsEnabled());
    d.SetValue(dg + "KosztyDG", TValue::FromCurrency(150), "");
    d.SetValue(dg + "PrzychodDG", TValue::FromCurrency(100), "");
    def->Calculate(&d, nullptr, kd_podatnika, false, errors);
    EXPECT_EQ(val(dg + "DochodDG")->Value().ToString(), "0");

    // the user's own value stays and is flagged when it disagrees
    TValueData* dochod = val(dg + "DochodDG");
    dochod->SetInputText("");
    dochod->SetValue(TValue::FromCurrency(100));
    def->Calculate(&d, dochod, kd_podatnika, false, errors);
    EXPECT_EQ(dochod->Value().ToString(), "100");
    EXPECT_EQ(dochod->ErrRec().FErrText, "Wartość jest niezgodna z obliczoną.");

    // sums over every repetition, also after a gap left by a deletion
    for (int i = 1; i <= 3; ++i)
        d.SetValue(QString(dg + "Item[%1]\\Kwota").arg(i), TValue::FromCurrency(10 * i), "");
    def->Calculate(&d, nullptr, kd_podatnika, false, errors);
    EXPECT_EQ(val(dg + "Razem")->Value().ToString(), "60"); // the item limit of 3 allows three items
    ASSERT_TRUE(d.DeletePath(dg + "Item[2]"));
    def->Calculate(&d, nullptr, kd_podatnika, false, errors);
    EXPECT_EQ(val(dg + "Razem")->Value().ToString(), "40");
    d.SetValue(dg + "Item[3]\\Kwota", TValue::FromCurrency(5), "");

    // merging repetitions with the same key
    d.SetStringValue(dg + "Item[1]\\nazwa", "A", "");
    d.SetStringValue(dg + "Item[2]\\nazwa", "B", "");
    d.SetStringValue(dg + "Item[3]\\nazwa", "a", "");
    TElementDef* kw = nullptr;
    ASSERT_TRUE(def->FindElementDef("DG\\Item\\Kwota", kw));
    kw->ItemDef()->MergeItems(&d, kd_podatnika, PIT_NoType);
    EXPECT_EQ(val(dg + "Item[1]\\Kwota")->Value().ToString(), "5");
    EXPECT_EQ(val(dg + "Item[2]\\nazwa")->Value().ToString(), "B");
    EXPECT_EQ(val(dg + "Item[3]\\nazwa"), nullptr);

    // emptiness by person
    TSimpleDef* stan = simple("DaneIdent\\stan");
    (void)stan;
    d.SetValue("\\*\\DaneIdent#P\\imieP", TValue::FromString("Jan"), "");
    TTreeDataNode* imie = nullptr;
    ASSERT_TRUE(d.FindNode("\\*\\DaneIdent#P\\imieP", imie));
    EXPECT_TRUE(def->isEmptyData(imie, KogoSet(kd_malzonka), 0));
    EXPECT_FALSE(def->isEmptyData(imie, KogoSet(kd_podatnika), 0));
}

TEST_F(PrepSchema, OutputBoxIndex) {
    TFormAndField box = TFormAndField::Create("64", PIT36, kd_malzonka);
    QVector<TFindElementDefsRec> found;
    TKogoData kogo = kd_wspolne;
    ASSERT_TRUE(def->FindElementDefs(box, AllDirections, found, kogo));
    EXPECT_EQ(kogo, kd_malzonka);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(found[0].ElementDef->GetName(), "stan");
    TFormAndField sub = TFormAndField::Create("64_2", PIT36, kd_podatnika);
    ASSERT_TRUE(def->FindElementDefs(sub, AllDirections, found, kogo));
    EXPECT_EQ(found[0].SubsymbolIndex, 2);
    TFormAndField onlyP = TFormAndField::Create("12", PIT36, kd_malzonka);
    ASSERT_TRUE(def->FindElementDefs(onlyP, AllDirections, found, kogo));
    EXPECT_EQ(kogo, kd_podatnika); // found under the other person
    TFormAndField settings = TFormAndField::Create("PITZG[#]@6", PIT36, kd_podatnika);
    EXPECT_FALSE(def->FindElementDefs(settings, AllDirections, found, kogo));
    // the settings head's field key registers its boxes when prepared
    TElementDef* fk = nullptr;
    ASSERT_TRUE(def->FindElementDef("!SETTINGS\\fk", fk));
    EXPECT_TRUE(def->FieldKeys().Exists(settings));
}

// Under "TESTFIELDS" the pre-compilation looks every output box up in the year's transfer tables and, after
// the whole walk, names the ones the tables do not know.
TEST(PrepSchemaTestFields, TheOutputBoxesMissingFromTheTablesAreNamedAfterTheWalk) {
    static const char kYear[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root name="test">
  <head src="IDENT"><params><cpt>DANE</cpt></params>
    <form src="Dane"><params><cpt>Dane</cpt></params>
      <tekst name="nazwisko"><params><PIT37_nrpp>12</PIT37_nrpp><PIT37_nrpm>9998</PIT37_nrpm></params></tekst>
      <kwota name="zla"><params><PIT37_nrpp>9999</PIT37_nrpp></params></kwota>
      <wybor name="opcje"><params><attr>"tak","nie"</attr><PIT37_nrpp>9997</PIT37_nrpp></params></wybor>
      <kwota name="blad"><params><PIT37_nrpp>err:nie ma takiego pola</PIT37_nrpp></params></kwota>
      <kwota name="wzor"><params><fa>NIEZNANA(1)</fa></params></kwota>
    </form>
  </head>
</root>)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.path() + "/Ryco2022XML");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kYear);
    f.close();
    SetPluginResourceFolder(dir.path());
    ClearRycoDataDefs();
    const QStringList params = CmdLineParams();
    for (bool switchOn : {false, true}) {
        CmdLineParams() = switchOn ? QStringList{"host", "TESTFIELDS"} : QStringList{"host"};
        std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, 0);
        QString err;
        try {
            def->PreloadCalcFunctions(nullptr, err);
            EXPECT_FALSE(switchOn) << "no exception under TESTFIELDS";
        } catch (const EPrepError& e) {
            ASSERT_TRUE(switchOn) << e.Message().toStdString();
            // the spouse's own column is looked up, a choice by its options' boxes; the box found and the
            // error entry are not named
            EXPECT_EQ(
                e.Message(),
                QStringLiteral("TestPITFields: PIT37:9998\r\nPIT37:9999\r\nPIT37:9997_1\r\nPIT37:9997_2"));
        }
        // the formula's own error is collected as before the check
        EXPECT_TRUE(err.contains(QStringLiteral(" (loadFunc): "))) << err.toStdString();
    }
    // the shipped schema names only boxes the tables know
    SetPluginResourceFolder(QString());
    ClearRycoDataDefs();
    QString err;
    EXPECT_NO_THROW(GetRycoDataDef(2022, -1)->PreloadCalcFunctions(nullptr, err));
    CmdLineParams() = params;
    ClearRycoDataDefs();
}

} // namespace test_schema
