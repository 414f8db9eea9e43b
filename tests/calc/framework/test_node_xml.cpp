#include "base/exception.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_xml.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"

#include <QDir>
#include <QFile>
#include <array>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vector>

namespace {

class TChoice3 : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        AddEnum();
        AddEnum();
        AddEnum();
    }
};

class TAnnexForm : public TZalacznik {
public:
    using TZalacznik::TZalacznik;
    TKwota2* Amount = nullptr;

protected:
    void InitializeChilds() override { Amount = CreateObj<TKwota2>(this, QStringLiteral("A1")); }
};

class TSampleForm : public TFormularz {
public:
    using TFormularz::TFormularz;
    TKwota2* Amount = nullptr;
    TPFTekst* Text = nullptr;
    TChoice3* Choice = nullptr;
    TPFLogiczne* Flag = nullptr;
    TPFData* Date = nullptr;
    TPFNumeryczne* Number = nullptr;
    TAnnexForm* Annex = nullptr;

protected:
    void InitializeChilds() override {
        Amount = CreateObj<TKwota2>(this, QStringLiteral("1"));
        Text = CreateObj<TPFTekst>(this, QStringLiteral("2"));
        Choice = CreateObj<TChoice3>(this, QStringLiteral("3"));
        Flag = CreateObj<TPFLogiczne>(this, QStringLiteral("4"));
        Date = CreateObj<TPFData>(this, QStringLiteral("5"));
        Number = CreateObj<TPFNumeryczne>(this, QStringLiteral("6"));
        Annex = CreateObj<TAnnexForm>(this, QStringLiteral("Z"));
    }
};

class TSampleSet : public TCustomZestawFormularzy {
public:
    TSampleSet() : TCustomZestawFormularzy(QStringLiteral("zestaw")) {}
    TSampleForm* Form = nullptr;

protected:
    void InitializeChilds() override { Form = CreateObj<TSampleForm>(this, QStringLiteral("PIT")); }
};

struct TSample {
    TSampleSet* Set = TFormNode::CreateObj<TSampleSet>();
    ~TSample() { Set->Free(); }
    TSampleForm* F() const { return Set->Form; }
};

void Fill(TSampleForm* f) {
    f->Amount->SetAsText(QStringLiteral("1234,56"));
    f->Amount->SetCalcLockByUser(true);
    f->Text->SetValue(QStringLiteral("Jan\r\nKowalski"));
    f->Choice->SetValue(2);
    f->Flag->SetValue(true);
    f->Date->SetDate(QDate(2022, 5, 17));
    f->Number->SetValue(7);
    f->Annex->Amount->SetAsText(QStringLiteral("99"));
}

} // namespace

TEST(NodeXml, ElementsAreNamedByNodeNumber) {
    TSample s;
    pugi::xml_document doc;
    SaveNodeSnapshot(s.Set, doc);
    const pugi::xml_node root = doc.document_element();
    EXPECT_EQ(QString::fromUtf8(root.name()), QStringLiteral("node%1").arg(s.Set->ID()));
    const pugi::xml_node form = root.child(QStringLiteral("node%1").arg(s.F()->ID()).toUtf8().constData());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form.child(QStringLiteral("node%1").arg(s.F()->Amount->ID()).toUtf8().constData()));
}

TEST(NodeXml, BranchRoundTripRestoresValuesAndLocks) {
    TSample source;
    Fill(source.F());
    pugi::xml_document doc;
    SaveNodeSnapshot(source.Set, doc);

    TSample target;
    LoadNodeSnapshot(target.Set, doc.document_element());
    TSampleForm* f = target.F();
    EXPECT_EQ(f->Amount->Value(), Currency::FromDouble(1234.56));
    EXPECT_TRUE(f->Amount->GetCalcLockByUser());
    EXPECT_EQ(f->Text->Value(), QStringLiteral("Jan\r\nKowalski"));
    EXPECT_EQ(f->Choice->Value(), 2);
    EXPECT_TRUE(f->Choice->GetItems(2)->Value());
    EXPECT_FALSE(f->Choice->GetItems(0)->Value());
    EXPECT_TRUE(f->Flag->Value());
    EXPECT_EQ(f->Date->GetDate(), QDate(2022, 5, 17));
    EXPECT_EQ(f->Number->Value(), 7);
    EXPECT_EQ(f->Annex->Amount->Value(), Currency::FromInt(99));
    EXPECT_EQ(f->Amount->GetLastUpdateBy(), lubExternal);
    EXPECT_FALSE(target.Set->GlobalSettings()->LoadingData());
}

TEST(NodeXml, AnnexesAreWrittenOnlyWithAttachments) {
    TSample s;
    Fill(s.F());
    const QByteArray annexName = QStringLiteral("node%1").arg(s.F()->Annex->ID()).toUtf8();
    for (bool attachments : {true, false}) {
        pugi::xml_document doc;
        s.Set->SaveToNode(doc, attachments);
        const pugi::xml_node form =
            doc.document_element().child(QStringLiteral("node%1").arg(s.F()->ID()).toUtf8().constData());
        EXPECT_EQ(bool(form.child(annexName.constData())), attachments);
    }
}

TEST(NodeXml, DisabledBoxesInTheTwoSavingModes) {
    TSample s;
    s.F()->Number->SetValue(5);
    s.F()->Number->SetEnabled(false);
    const QByteArray name = QStringLiteral("node%1").arg(s.F()->Number->ID()).toUtf8();
    pugi::xml_document plain, convert;
    s.F()->SaveToNode(plain, true);
    s.F()->SaveToNodeConvert(convert, true);
    EXPECT_FALSE(plain.document_element().child(name.constData()).attribute("value"));
    EXPECT_STREQ(convert.document_element().child(name.constData()).attribute("value").value(), "");
    // A computed box is marked in the conversion copy.
    s.Set->GlobalSettings()->SetShortLockField(nullptr);
    auto* driverForm = s.F();
    struct TRule : TFormNode {
        using TFormNode::TFormNode;
        TPFTekst* Target = nullptr;
        void DoCalculate() override {
            if (GlobalSettings()->Calculation()) Target->SetValue(QStringLiteral("obliczone"));
        }
    };
    auto* rule = TFormNode::CreateObj<TRule>(driverForm);
    rule->Target = s.F()->Text;
    s.Set->GlobalSettings()->PerformCalculations();
    pugi::xml_document again;
    s.F()->SaveToNodeConvert(again, true);
    const pugi::xml_node text =
        again.document_element().child(QStringLiteral("node%1").arg(s.F()->Text->ID()).toUtf8().constData());
    EXPECT_STREQ(text.attribute("calculated").value(), "True");
    EXPECT_FALSE(text.attribute("value")); // a result box is recomputed, not copied
}

// A switched-off box of every kind reads empty and gives the conversion copy nothing of what it keeps, its
// value or what was typed (a PIT-37 keeps what its PIT-36 held there for a swap back): the copy's target
// stays empty, switched on too.
TEST(NodeXml, TheConversionCopyCarriesNothingOfASwitchedOffBox) {
    TSample source;
    Fill(source.F());
    const auto pola = [](TSampleForm* f) {
        return std::vector<TPoleFormularza*>{f->Amount, f->Text, f->Choice, f->Flag, f->Date, f->Number};
    };
    for (TPoleFormularza* p : pola(source.F())) {
        p->SetImputValue(QStringLiteral("wpisane"));
        p->SetEnabled(false);
    }
    pugi::xml_document doc;
    source.F()->SaveToNodeConvert(doc, false);
    TSample target;
    target.F()->LoadFromNode(doc.document_element(), source.F()->ID() - target.F()->ID());
    const std::vector<TPoleFormularza*> zrodlo = pola(source.F()), cel = pola(target.F());
    for (size_t i = 0; i < cel.size(); ++i) {
        const QByteArray name = QStringLiteral("node%1").arg(zrodlo[i]->ID()).toUtf8();
        SCOPED_TRACE(zrodlo[i]->ClassName().toStdString());
        EXPECT_TRUE(zrodlo[i]->GetEmpty());
        EXPECT_STREQ(doc.document_element().child(name.constData()).attribute("value").value(), "");
        EXPECT_TRUE(cel[i]->GetEmpty());
        EXPECT_EQ(cel[i]->GetImputValue(), QString());
        cel[i]->SetEnabled(true);
        EXPECT_TRUE(cel[i]->GetEmpty()) << cel[i]->GetAsVariant().toString().toStdString();
    }
    // Switched on again, the source shows what it kept.
    source.F()->Text->SetEnabled(true);
    EXPECT_EQ(source.F()->Text->Value(), QStringLiteral("Jan\r\nKowalski"));
}

// The conversion copy keeps who last set each box: a box nobody filled is not the user's in the copy.
TEST(NodeXml, TheConversionCopyKeepsWhoLastSetEachBox) {
    TSample s;
    s.F()->Number->SetValue(7);
    s.F()->Text->SetValue(QStringLiteral("Jan"));
    s.F()->Text->SetEmpty(true);
    s.F()->Flag->SetLastUpdateBy(lubCalculations);
    pugi::xml_document doc;
    pugi::xml_node root = doc;
    s.F()->SaveToNodeConvert(root, false);
    TSample target;
    target.F()->LoadFromNode(doc.document_element());
    EXPECT_EQ(target.F()->Amount->GetLastUpdateBy(), lubUndefined);
    EXPECT_EQ(target.F()->Date->GetLastUpdateBy(), lubUndefined);
    EXPECT_EQ(target.F()->Choice->GetLastUpdateBy(), lubUndefined);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(target.F()->Choice->GetItems(i)->GetLastUpdateBy(), lubUndefined) << i;
    EXPECT_EQ(target.F()->Number->GetLastUpdateBy(), lubExternal);
    EXPECT_EQ(target.F()->Text->GetLastUpdateBy(), lubExternal); // emptied by the user
    EXPECT_EQ(target.F()->Flag->GetLastUpdateBy(), lubCalculations);
}

TEST(NodeXml, LockedFalseUnlocks) {
    TSample s;
    s.F()->Amount->SetCalcLockByUser(true);
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("x");
    element.append_attribute("locked") = "False";
    element.append_attribute("value") = "5";
    s.Set->GlobalSettings()->SetLoadingData(true);
    s.F()->Amount->LoadFromNode(element);
    s.Set->GlobalSettings()->SetLoadingData(false);
    EXPECT_FALSE(s.F()->Amount->GetCalcLockByUser());
}

namespace {
class TPersonForm : public TCustomFormularzKogoData {
public:
    using TCustomFormularzKogoData::TCustomFormularzKogoData;
    TKwota2* Amount = nullptr;
    TPFTekst* Name = nullptr;

protected:
    void InitializeChilds() override {
        Amount = CreateObj<TKwota2>(this, QStringLiteral("1"));
        Name = CreateObj<TPFTekst>(this, QStringLiteral("2"));
    }
};
} // namespace

TEST(NodeXml, PersonBoundFormLoadsWithAnOffset) {
    TSample source;
    for (int i = 0; i < 5; ++i) // shift the numbers of the saved form
        TFormNode::CreateObj<TFormNode>(source.Set);
    auto* saved = TFormNode::CreateObj<TPersonForm>(source.Set, kdMal, QStringLiteral("PIT-36"));
    saved->Amount->SetAsText(QStringLiteral("10,5"));
    saved->Name->SetValue(QStringLiteral("Nowak"));
    pugi::xml_document doc;
    saved->SaveToNode(doc, true);
    const pugi::xml_node element = doc.document_element();
    EXPECT_STREQ(element.name(), "TPersonForm");
    EXPECT_STREQ(element.attribute("kogodata").value(), "kdMal");

    TSample target;
    auto* settings = target.Set->GlobalSettings();
    settings->SetLoadingData(true);
    auto* loaded = TFormNode::CreateObj<TPersonForm>(target.Set, kdMal, QStringLiteral("PIT-36"), true,
                                                     element.internal_object());
    settings->SetLoadingData(false);
    loaded->SetLoadedValueBranch();
    EXPECT_NE(loaded->Amount->ID(), saved->Amount->ID());
    EXPECT_EQ(loaded->Amount->Value(), Currency::FromDouble(10.5));
    EXPECT_EQ(loaded->Name->Value(), QStringLiteral("Nowak"));
}

TEST(NodeXml, DamagedInputDoesNotCrash) {
    TSample s;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<node1><nodeX/><node99999999999/><node2 value='zz'/></node1>"));
    EXPECT_NO_THROW(LoadNodeSnapshot(s.Set, doc.document_element()));
    // A person-bound offset needs a numbered first element.
    pugi::xml_document bad;
    ASSERT_TRUE(bad.load_string("<TPersonForm kogodata='kdPod'><nodeabc/></TPersonForm>"));
    EXPECT_THROW(TFormNode::CreateObj<TPersonForm>(s.Set, kdPod, QString(), true,
                                                   bad.document_element().internal_object()),
                 ERycoError);
}

// Saving writes the boxes' elements in child order; a file edited by hand may not: they are found by number
// all the same, and of two with one number the first counts. Attributes: the first of a name counts too.
TEST(NodeXml, ChildElementsAreFoundByNumberInAnyOrderAndTheFirstOfANumberCounts) {
    struct TElement {
        char Box; // A: the amount, T: the text, N: the number, x: a number no box has, c: a comment
        const char* Value;
    };
    struct TCase {
        const char* Name;
        std::vector<TElement> Elements;
        Currency Amount;
        QString Text;
        int Number;
    };
    const Currency five = Currency::FromInt(5);
    const std::vector<TCase> cases = {
        {"in child order", {{'A', "5"}, {'T', "ab"}, {'N', "3"}}, five, "ab", 3},
        {"reversed", {{'N', "3"}, {'T', "ab"}, {'A', "5"}}, five, "ab", 3},
        {"a number twice in order", {{'A', "5"}, {'A', "6"}, {'T', "ab"}}, five, "ab", 0},
        {"a number twice out of order", {{'T', "ab"}, {'A', "5"}, {'N', "3"}, {'A', "6"}}, five, "ab", 3},
        {"the later of a number first", {{'A', "5"}, {'T', "ab"}, {'N', "3"}, {'T', "cd"}}, five, "ab", 3},
        {"foreign elements between",
         {{'x', "1"}, {'A', "5"}, {'c', ""}, {'x', "2"}, {'N', "3"}},
         five,
         "",
         3},
        {"only the last box", {{'N', "3"}}, Currency(), "", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSample s;
        TSampleForm* f = s.F();
        pugi::xml_document doc;
        pugi::xml_node root =
            doc.append_child(QStringLiteral("node%1").arg(s.Set->ID()).toUtf8().constData());
        pugi::xml_node form = root.append_child(QStringLiteral("node%1").arg(f->ID()).toUtf8().constData());
        for (const TElement& e : c.Elements) {
            if (e.Box == 'c') {
                form.append_child(pugi::node_comment).set_value("x");
                continue;
            }
            const int id = e.Box == 'A'   ? f->Amount->ID()
                           : e.Box == 'T' ? f->Text->ID()
                           : e.Box == 'N' ? f->Number->ID()
                                          : 100000;
            pugi::xml_node box = form.append_child(QStringLiteral("node%1").arg(id).toUtf8().constData());
            box.append_attribute("value") = e.Value;
            box.append_attribute("value") = "9";
        }
        LoadNodeSnapshot(s.Set, root);
        EXPECT_EQ(f->Amount->Value(), c.Amount);
        EXPECT_EQ(f->Text->Value(), c.Text);
        EXPECT_EQ(f->Number->Value(), c.Number);
    }
}

TEST(NodeXml, SaveToFileWritesAWholeDocument) {
    TSample s;
    Fill(s.F());
    const QString path = QDir::tempPath() + QStringLiteral("/ryco_node_xml_test.xml");
    ASSERT_TRUE(s.Set->SaveToFile(path));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.toUtf8().constData()));
    TSample target;
    LoadNodeSnapshot(target.Set, doc.document_element());
    EXPECT_EQ(target.F()->Number->Value(), 7);
    QFile::remove(path);
    EXPECT_FALSE(s.Set->SaveToFile(QStringLiteral("/nonexistent-dir/x/y.xml")));
}

TEST(NodeXml, ANodeOutsideTheNodeXmlIsNeitherWrittenNorInTheConversionCopy) {
    TSample s;
    auto* extra = TFormNode::CreateObj<TChoice3>(s.F(), QString());
    extra->SetOutsideNodeXml(true);
    const std::string name = "node" + std::to_string(extra->ID());
    for (bool convert : {false, true}) {
        pugi::xml_document doc;
        if (convert)
            s.Set->SaveToNodeConvert(doc, true);
        else
            SaveNodeSnapshot(s.Set, doc);
        const pugi::xml_node form =
            doc.document_element().child(("node" + std::to_string(s.F()->ID())).c_str());
        ASSERT_TRUE(form);
        EXPECT_FALSE(form.child(name.c_str())) << convert;
        EXPECT_TRUE(form.child(("node" + std::to_string(s.F()->Amount->ID())).c_str()));
    }
}

// A text typed that could not be read travels in the conversion copy with the box's value, the finding with
// the text: a box the calculation took over (a result field, not locked) is computed anew in the copy, and
// a finding carried without its text would name a text the copy does not hold, which no file keeps.
TEST(NodeXml, TheConversionCopyCarriesARefusedTextWithItsFindingOnlyWithTheValue) {
    struct TCase {
        const char* Text;
        bool BadFormat;
        bool Result, Locked;
    };
    for (const TCase& c : {TCase{"abc", true, false, false}, TCase{"abc", true, true, false},
                           TCase{"abc", true, true, true}, TCase{"999999999999999999", false, true, false},
                           TCase{"999999999999999999", false, false, false}}) {
        SCOPED_TRACE(std::string(c.Text) + (c.Result ? " result" : "") + (c.Locked ? " locked" : ""));
        TSample source;
        TKwota2* box = source.F()->Amount;
        box->SetAsText(QString::fromUtf8(c.Text));
        box->SetIsResultField(c.Result);
        box->SetCalcLockByUser(c.Locked);
        ASSERT_TRUE(box->AddErrorBadFormat() || box->AddErrorOutOfRange());
        pugi::xml_document doc;
        source.F()->SaveToNodeConvert(doc, false);
        TSample target;
        TKwota2* copy = target.F()->Amount;
        target.F()->LoadFromNode(doc.document_element(), source.F()->ID() - target.F()->ID());
        const bool travels = !c.Result || c.Locked;
        EXPECT_TRUE(copy->GetEmpty());
        EXPECT_EQ(copy->GetImputValue(), travels ? QString::fromUtf8(c.Text) : QString());
        EXPECT_EQ(copy->AddErrorBadFormat(), travels && c.BadFormat);
        EXPECT_EQ(copy->AddErrorOutOfRange(), travels && !c.BadFormat);
    }
}

// A switched-off box gives the conversion copy no text (a PIT-37 keeps the text of its PIT-36 box for a swap
// back, which no file holds), so it gives no finding either: a finding without its text would mark an empty
// box of the copy with a text nobody can see. A box switched on carries both, of every kind that keeps one.
TEST(NodeXml, AFindingTravelsInTheConversionCopyOnlyWithTheTextOfABoxSwitchedOn) {
    struct TCase {
        const char* Kind;
        TPoleFormularza* (*Box)(TSampleForm*);
        const char* Text;
        bool BadFormat;
    };
    const TCase cases[] = {
        {"amount", [](TSampleForm* f) -> TPoleFormularza* { return f->Amount; }, "abc", true},
        {"amount", [](TSampleForm* f) -> TPoleFormularza* { return f->Amount; }, "999999999999999999", false},
        {"date", [](TSampleForm* f) -> TPoleFormularza* { return f->Date; }, "14-15-1944", true},
        {"number", [](TSampleForm* f) -> TPoleFormularza* { return f->Number; }, "abc", true},
    };
    for (const TCase& c : cases)
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(std::string(c.Kind) + " " + c.Text + (enabled ? " on" : " off"));
            TSample source;
            TPoleFormularza* box = c.Box(source.F());
            box->SetAsText(QString::fromUtf8(c.Text));
            ASSERT_TRUE(box->AddErrorBadFormat() || box->AddErrorOutOfRange());
            box->SetEnabled(enabled);
            pugi::xml_document doc;
            source.F()->SaveToNodeConvert(doc, false);
            TSample target;
            TPoleFormularza* copy = c.Box(target.F());
            target.F()->LoadFromNode(doc.document_element(), source.F()->ID() - target.F()->ID());
            EXPECT_EQ(copy->GetImputValue(), enabled ? box->GetImputValue() : QString());
            if (!enabled) EXPECT_TRUE(copy->GetEmpty());
            EXPECT_EQ(copy->AddErrorBadFormat(), enabled && c.BadFormat);
            EXPECT_EQ(copy->AddErrorOutOfRange(), enabled && !c.BadFormat);
        }
}

namespace {
class TSynchroDate : public TPFData {
public:
    using TPFData::TPFData;
    QString SynchroTypes() override { return QStringLiteral("{22222222-3333-4444-5555-666666666666}"); }
    // A rule that writes the date, when set.
    QDate Rule;

protected:
    void DoCalculate() override {
        TPFData::DoCalculate();
        if (Rule.isValid()) SetDate(Rule);
    }
};

class TSynchroForm : public TFormularz {
public:
    using TFormularz::TFormularz;
    std::array<TSynchroDate*, 3> Dates{};

protected:
    void InitializeChilds() override {
        for (size_t i = 0; i < Dates.size(); ++i)
            Dates[i] = CreateObj<TSynchroDate>(this, QString::number(i + 1));
    }
};

class TSynchroSet : public TCustomZestawFormularzy {
public:
    TSynchroSet() : TCustomZestawFormularzy(QStringLiteral("zestaw")) {}
    TSynchroForm* Form = nullptr;
    // As the settlement's set reads: nothing read passes to the like boxes before every value is in.
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override {
        TGlobalSettings* gs = GlobalSettings();
        if (!gs->LoadingData()) {
            LoadNodeSnapshot(this, pNode, pOfset);
            return;
        }
        gs->SetLoading(true);
        TCustomZestawFormularzy::LoadFromNode(pNode, pOfset);
        gs->SetLoading(false);
    }

protected:
    void InitializeChilds() override { Form = CreateObj<TSynchroForm>(this, QStringLiteral("PIT")); }
};

struct TSynchroSample {
    TSynchroSet* Set = TFormNode::CreateObj<TSynchroSet>();
    TSynchroSample() {
        for (TSynchroDate* d : Set->Form->Dates)
            d->SetSynchronization(true);
    }
    ~TSynchroSample() { Set->Free(); }
    TSynchroDate* Date(size_t pIndex) const { return Set->Form->Dates[pIndex]; }
    static bool Finding(TFormNode* pBox) {
        for (int i = 0; i < pBox->ErrorCount(); ++i)
            if (pBox->GetErrors()->GetError(i)->GetText() ==
                QStringLiteral("Wartość niezgodna z pozostałymi."))
                return true;
        return false;
    }
};
} // namespace

// A locked box that keeps its date against one typed into a like box is out of step with its like boxes as
// long as its value is, in the branch read back too, wherever it stands among them: the finding is reckoned
// from the values the file keeps, not left only where the edit happened.
TEST(NodeXml, ALockedBoxOutOfStepWithItsLikeBoxesIsSoReadBack) {
    struct TCase {
        const char* Name;
        bool Locked;
        QDate Typed;
        bool OutOfStep;
    };
    const QDate held(2022, 1, 1);
    for (const size_t h : {size_t(0), size_t(2)})
        for (const TCase& c : {TCase{"locked, another date typed", true, QDate(1980, 5, 15), true},
                               TCase{"locked, its own date typed", true, held, false},
                               TCase{"not locked", false, QDate(1980, 5, 15), false}}) {
            SCOPED_TRACE(std::string(c.Name) + (h == 0 ? ", the held box first" : ", the held box last"));
            TSynchroSample source;
            TSynchroDate* heldBox = source.Date(h);
            heldBox->SetDate(held);
            ASSERT_EQ(source.Date(1)->GetDate(), held);
            heldBox->SetCalcLockByUser(c.Locked);
            source.Date(1)->SetDate(c.Typed);
            source.Set->GlobalSettings()->PerformCalculations();
            ASSERT_EQ(source.Date(2 - h)->GetDate(), c.Typed);
            ASSERT_EQ(TSynchroSample::Finding(heldBox), c.OutOfStep);
            pugi::xml_document doc;
            SaveNodeSnapshot(source.Set, doc);

            TSynchroSample target;
            target.Set->LoadFromNode(doc.document_element());
            target.Set->GlobalSettings()->PerformCalculations();
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(target.Date(i)->GetDate(), i == h && c.Locked ? held : c.Typed) << i;
            EXPECT_EQ(target.Date(h)->GetSynchronized(), !c.OutOfStep);
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(TSynchroSample::Finding(target.Date(i)), i == h && c.OutOfStep) << i;
        }
}

// A locked box out of step with its like boxes is so only while they hold another value: a rule that writes
// them back to its date brings it into step, one that writes another date to them takes it out, in the window
// as in the branch read back.
TEST(NodeXml, ALockedBoxFollowsWhatARuleWritesToItsLikeBoxes) {
    const QDate held(2022, 1, 1);
    struct TCase {
        const char* Name;
        QDate Locked; // the locked box's date, its like boxes emptied by an edit
        QDate Rule;
        bool OutOfStep;
    };
    for (const TCase& c : {TCase{"emptied, its date written back", held, held, false},
                           TCase{"empty, a date written", QDate(), held, true}}) {
        SCOPED_TRACE(c.Name);
        TSynchroSample source;
        TSynchroDate* heldBox = source.Date(0);
        if (c.Locked.isValid()) heldBox->SetDate(c.Locked);
        heldBox->SetCalcLockByUser(true);
        source.Date(1)->SetEmpty(true);
        source.Set->GlobalSettings()->PerformCalculations();
        ASSERT_TRUE(source.Date(2)->GetEmpty());
        ASSERT_EQ(TSynchroSample::Finding(heldBox), c.Locked.isValid());
        // The next edit ends the typed box's short lock, and its rule writes it again.
        source.Set->GlobalSettings()->SetShortLockField(nullptr);
        for (size_t i = 1; i < 3; ++i) {
            source.Date(i)->Rule = c.Rule;
            source.Date(i)->SetToCalculate(true);
        }
        source.Set->GlobalSettings()->PerformCalculations();
        ASSERT_EQ(source.Date(1)->GetDate(), c.Rule);
        ASSERT_EQ(source.Date(2)->GetDate(), c.Rule);
        EXPECT_EQ(heldBox->GetSynchronized(), !c.OutOfStep);
        EXPECT_EQ(TSynchroSample::Finding(heldBox), c.OutOfStep);
        pugi::xml_document doc;
        SaveNodeSnapshot(source.Set, doc);

        TSynchroSample target;
        target.Set->LoadFromNode(doc.document_element());
        target.Set->GlobalSettings()->PerformCalculations();
        EXPECT_EQ(target.Date(0)->GetSynchronized(), !c.OutOfStep);
        EXPECT_EQ(TSynchroSample::Finding(target.Date(0)), c.OutOfStep);
    }
}

// However the box was locked (by the user or by a rule), and after a locked like box left the form, a rule
// that writes another date to its like boxes takes it out of step, and one that writes its date back brings
// it into step.
TEST(NodeXml, ABoxLockedByTheUserOrARuleFollowsWhatARuleWritesToItsLikeBoxes) {
    const QDate held(2022, 1, 1);
    const QDate written(1980, 5, 15);
    struct TCase {
        const char* Name;
        bool ByUser;
        bool FreeLikeBox;
    };
    for (const TCase& c : {TCase{"locked by the user", true, false}, TCase{"locked by a rule", false, false},
                           TCase{"locked by a rule, a locked like box freed", false, true}}) {
        SCOPED_TRACE(c.Name);
        TSynchroSample sample;
        TSynchroDate* heldBox = sample.Date(0);
        heldBox->SetDate(held);
        sample.Set->GlobalSettings()->PerformCalculations();
        ASSERT_EQ(sample.Date(1)->GetDate(), held);
        c.ByUser ? heldBox->SetCalcLockByUser(true) : heldBox->SetCalcLock(true);
        if (c.FreeLikeBox) {
            sample.Date(2)->SetCalcLock(true);
            sample.Date(2)->Free();
            sample.Set->Form->Dates[2] = nullptr;
        }
        sample.Set->GlobalSettings()->SetShortLockField(nullptr);
        sample.Date(1)->Rule = written;
        sample.Date(1)->SetToCalculate(true);
        sample.Set->GlobalSettings()->PerformCalculations();
        ASSERT_EQ(sample.Date(1)->GetDate(), written);
        ASSERT_EQ(heldBox->GetDate(), held);
        EXPECT_FALSE(heldBox->GetSynchronized());
        EXPECT_TRUE(TSynchroSample::Finding(heldBox));

        sample.Date(1)->Rule = held;
        sample.Date(1)->SetToCalculate(true);
        sample.Set->GlobalSettings()->PerformCalculations();
        EXPECT_TRUE(heldBox->GetSynchronized());
        EXPECT_FALSE(TSynchroSample::Finding(heldBox));
    }
}
