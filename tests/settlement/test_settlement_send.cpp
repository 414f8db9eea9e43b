/*
 * Tests the path that files yearly returns electronically, from SendToEdek on a settlement down to
 * the e-form library and back to the receipts stored in the returns. The first group of tests
 * swaps the library for a scripted object, reached through the export table, so a lambda plays the
 * user's wizard and answers form by form. Another test sends nothing and checks the generated
 * definitions against the field maps and the annexes of the returns. The last one runs the real
 * library against a local TLS server that imitates the gateway. Program file, definition module,
 * export table and settings root are process-wide, so tests set them before a sending and put them
 * back afterwards.
 */
#include "../platform/eformzublib/recording_wizard.h"
#include "year_fakes.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/resources.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "platform/eformzublib/eform_declaration.h"
#include "platform/export_table.h"
#include "services/efiling/send_to_edeklaracje.h"
#include "transfer/data_transfer_item.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace settlement_send_test {

// A scripted e-form library: answers each form with the text its script gives.
class TScriptLib : public IEFormZubLibMainExIntf {
public:
    // Texts received through AddData, in order of arrival. It stays empty when no form got past
    // the adapter, which the refusal test relies on.
    QStringList Data;
    // Answers by form number, as GetFormData hands them out. A number without an entry means that
    // the library has no result for that form.
    QMap<QString, QString> Results;
    // Callbacks the adapter installs through the setters below. They are borrowed pointers, and a
    // script may use them only while ShowWizard runs.
    IEFormZubLibOnSaveData* OnSave = nullptr;
    IEFormZubLibGetKwotaPop* Kwota = nullptr;
    IEFormZubLibUPOPrint* Print = nullptr;
    std::function<void(TScriptLib&)> Wizard;
    int QueryInterface(const QUuid& IID, void** Obj) override {
        // The caller gets a void pointer and will reinterpret it, so the address must be that of
        // the interface asked for. The base interface therefore needs its own cast before the
        // conversion to void*.
        if (IID == IEFormZubLibMainIntf::IID || IID == IEFormZubLibMainExIntf::IID) {
            *Obj = IID == IEFormZubLibMainIntf::IID
                       ? static_cast<void*>(static_cast<IEFormZubLibMainIntf*>(this))
                       : static_cast<void*>(this);
            return 0;
        }
        *Obj = nullptr;
        // The standard COM answer for an unsupported interface; *Obj is cleared first so that the
        // caller holds no stale pointer.
        return int(0x80004002u);
    }
    // Constant counts, because the object is a member of the fixture and must not be destroyed by
    // its users' releases.
    int _AddRef() override { return 2; }
    int _Release() override { return 1; }
    void Reserved1() override {}
    void AddData(const QString& Text) override { Data << Text; }
    void AddDIGX(const QString&, const QString&) override {}
    void Reserved4() override {}
    int16_t SendForm(const QString&, intptr_t) override { return 0; }
    int16_t ShowWizard(intptr_t, int, int, int) override {
        // Runs the script synchronously, so its effects are complete when SendToEdek returns. The
        // check is needed because calling an empty std::function throws, and one test sends with
        // Wizard reset to nullptr.
        if (Wizard) Wizard(*this);
        return 1;
    }
    void Reserved7() override {}
    int16_t GetFormData(const QString& ID, QString& Text, int) override {
        // Returns 0 and leaves Text untouched when there is no answer, which is how a script
        // imitates a form that was never sent.
        if (!Results.contains(ID)) return 0;
        Text = Results.value(ID);
        return 1;
    }
    void Reserved9() override {}
    void SetUPOPrintIntf(IEFormZubLibUPOPrint* v) override { Print = v; }
    void SetGetKwotaPopIntf(IEFormZubLibGetKwotaPop* v) override { Kwota = v; }
    void SetOnSaveDataIntf(IEFormZubLibOnSaveData* v) override { OnSave = v; }
};

// Global because Entry is registered as a plain function pointer and cannot carry the fixture with
// it. SetUp assigns it before registering Entry, and TearDown clears it after unregistering.
TScriptLib* gLib = nullptr;
void Entry(IEFormZubLibMainIntf** Intf) {
    *Intf = gLib;
}

// A calculation module whose sending service is the real adapter, so these tests exercise the
// program's own code between the settlement and the library.
class TSendModule : public TFakeCalcModule {
public:
    TIntfPtr<ICustomSendToEDeklaracjeEx> GetSendToEDeklaracje(IDataTransferSet* Set) override {
        ISendToEDeklaracjeEx* raw = nullptr;
        ::GetSendToEDeklaracjeEx(&raw, Set);
        // The temporary that adopts raw lives until the end of this return statement, so the
        // returned pointer is built while the interface is still held.
        return TIntfPtr<ICustomSendToEDeklaracjeEx>(TIntfPtr<ISendToEDeklaracjeEx>::Adopt(raw).Get());
    }
};

// Gives a fixed authorisation amount whoever is asked about. A test can then tell that the figure
// reaching the library came from the core.
class TKwotaCore : public TFakeRozliczenieCore {
public:
    bool GetKwotaAutoryzacyjna(intptr_t, Currency& Kwota) override {
        Kwota = Currency::FromInt(51234);
        return true;
    }
};

// Builds a result text in the library's key=value form. Result("302", "new") gives the lines
// Type=1, States=302 and IdRefs=new, each ended by CR LF.
QString Result(const QString& states, const QString& refs) {
    return QStringLiteral("Type=1\r\nStates=") + states + QStringLiteral("\r\nIdRefs=") + refs +
           QStringLiteral("\r\n");
}

// Holds a settlement of spouses filing separately, with one PIT-37 and one annex per person. R is
// declared after Module, Core and Lib and so is destroyed before them, which matters because it
// was given a pointer to Core. A and B are the two returns inside R and must not be used after it
// is gone.
struct SettlementSend : ::testing::Test {
    TSendModule Module;
    TKwotaCore Core;
    TScriptLib Lib;
    QTemporaryDir Dir;
    std::unique_ptr<TRozliczenie_2022> R;
    TPITFormul *A = nullptr, *B = nullptr;

    void SetUp() override {
        RegisterTestFormClasses();
        RejestrujEFiling();
        Core.Module = &Module;
        gLib = &Lib;
        platform::RegisterExportFunction(QStringLiteral("GetEFormZubLibMainExIntf"), &Entry);
        R = std::make_unique<TRozliczenie_2022>(&Core, rrMalzonkowOsobno);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TPITFormul* f = YearCollection(*R, PIT37)->AddExternal(kogo);
            // A failed ASSERT here leaves SetUp, and the test body is then skipped, so tests may
            // use A and B without checking them.
            ASSERT_TRUE(f);
            ASSERT_TRUE(f->FormulCollections().Items(0)->AddExternal(kogo));
            (kogo == kogo_podatnika ? A : B) = f;
        }
        // The definitions come from a folder named in the program's settings file.
        QFile ini(Dir.filePath("program.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[edeklaracje]\nDIGXDir=" + Dir.path().toUtf8() + "\n");
        ini.close();
        // The file name comes from the return itself, so this step must follow the loop that
        // creates A. Both returns are PIT-37, and this one file is expected to serve them both.
        // Its content is a mere marker, since the scripted library never parses it.
        QFile digx(Dir.filePath(A->GetDIGXName()));
        ASSERT_TRUE(digx.open(QIODevice::WriteOnly));
        digx.write("definicja\r\n");
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(Dir.filePath("program.ini"));
    }
    void TearDown() override {
        // Also covers a test that stops at a failed ASSERT while its local module is still
        // installed; without this reset the adapter would keep a pointer to a destroyed object.
        USendToEDeklaracje::TEFormZub::SetDIGXModule(nullptr);
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        platform::UnregisterExport(QStringLiteral("GetEFormZubLibMainExIntf"));
        gLib = nullptr;
    }
};

// Follows one full sending: the amount is asked for, both forms are answered, the references and
// receipts land in the right returns, and they survive a round trip through XML.
TEST_F(SettlementSend, KindFourSendsEachPersonsReturnAndKeepsTheReceipt) {
    int64_t amount = 0;
    Lib.Wizard = [&](TScriptLib& l) {
        // A failed ASSERT inside a lambda leaves only the lambda. The test itself goes on and then
        // fails on the missing results.
        ASSERT_TRUE(l.OnSave && l.Kwota && l.Print);
        l.Kwota->GetKwota(0, amount);
        // The answer must be in place before SaveFormData, because the notice carries just the
        // form number and an empty text; the result itself is available through GetFormData.
        l.Results["1"] = Result("100,200", "ref-1");
        l.OnSave->SaveFormData("1", QString());
        l.Results["2"] = Result("100,200", "ref-2");
        l.OnSave->SaveFormData("2", QString());
    };
    int saves = 0;
    EXPECT_TRUE(R->SendToEdek(0, [&](TRozliczenie*) { ++saves; }, {}, {}));
    EXPECT_EQ(amount, Currency::FromInt(51234).Raw);
    ASSERT_EQ(Lib.Data.size(), 1);
    const QString data = Lib.Data[0];
    for (const char* head : {"[Form_1]", "[Form_1_1]", "[Form_2]", "[Form_2_1]", "[Formularze]"})
        EXPECT_TRUE(data.contains(QString::fromLatin1(head))) << head;
    // Two returns with one annex each make four forms: Form_1, Form_1_1, Form_2 and Form_2_1.
    EXPECT_TRUE(data.contains("Count=4\r\n"));
    // A lower bound, so the number of intermediate saves may change without breaking the test.
    EXPECT_GE(saves, 1);
    EXPECT_EQ(A->GeteDekNrRef(), QStringLiteral("ref-1"));
    EXPECT_EQ(B->GeteDekNrRef(), QStringLiteral("ref-2"));
    EXPECT_EQ(B->UPOData(), Result("100,200", "ref-2"));
    // The busy mark must be down again after a sending, or later ones would be turned away as
    // re-entry.
    EXPECT_FALSE(R->SendingToEdek());
    // Formatted values live only for the sending.
    EXPECT_TRUE(A->DataTransferForm()->GetItem(0)->GetFormattedValue().isEmpty());

    // Reopened, the instances still carry what the gateway answered; a second sending hands it back.
    auto again = TRozliczenie_2022::Recreate(&Core, R->GetXML());
    ASSERT_TRUE(again);
    TPITFormul* a2 = YearCollection(*again, PIT37)->GetInstanceOfKogo(0, kogo_podatnika);
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->GeteDekNrRef(), QStringLiteral("ref-1"));
    EXPECT_EQ(a2->UPOData(), Result("100,200", "ref-1"));
    // With no script and no answers left, the receipt text found in the data below can come only
    // from what was restored from the XML.
    Lib.Wizard = nullptr;
    Lib.Results.clear();
    again->SendToEdek(0, {}, {}, {});
    EXPECT_TRUE(Lib.Data.last().contains("[1]\r\n" + Result("100,200", "ref-1")));
}

TEST_F(SettlementSend, StatusRulesWhenStoring) {
    // The first return starts with an earlier receipt, so an unanswered form that wrongly
    // overwrote it would show up as a lost reference or text.
    A->SeteDekNrRef(QStringLiteral("old"));
    A->SetUPOData(Result("200", "old"));
    // No answer for the first return (empty status): what it holds stays. The second gets a 302.
    Lib.Wizard = [](TScriptLib& l) {
        // Traced: "1" has no entry, so A keeps "old" in both places. "2" answers with 302 alone,
        // so B takes the new text but no reference, unlike the "100,200" answers of the previous
        // test.
        l.Results["2"] = Result("302", "new");
        l.OnSave->SaveFormData("1", QString());
        l.OnSave->SaveFormData("2", QString());
    };
    EXPECT_TRUE(R->SendToEdek(0, {}, {}, {}));
    EXPECT_EQ(A->GeteDekNrRef(), QStringLiteral("old"));
    EXPECT_EQ(A->UPOData(), Result("200", "old"));
    EXPECT_EQ(B->UPOData(), Result("302", "new"));
    EXPECT_EQ(B->GeteDekNrRef(), QString()); // a reference is taken only with 200
}

TEST_F(SettlementSend, RefusedFormsAndReentry) {
    // Without a definition for the return's kind (no file, a module without resources) the adapter refuses
    // it; the error event decides.
    QFile::remove(Dir.filePath(A->GetDIGXName()));
    const TResourceModule empty{Dir.filePath("no-resources")};
    USendToEDeklaracje::TEFormZub::SetDIGXModule(&empty);
    QStringList errors;
    EXPECT_FALSE(R->SendToEdek(0, {},
                               [&](TRozliczenie*, int id, const QString& text) {
                                   // Records the event number and its text, here "11 Brak
                                   // definicji...", and returns false to stop. That is why one
                                   // error is expected although two returns are waiting.
                                   errors << QString::number(id) + u' ' + text;
                                   return false;
                               },
                               {}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("11 Brak definicji wysyłki do e-Deklaracji dla symbolu: ")));
    EXPECT_TRUE(Lib.Data.isEmpty());
    USendToEDeklaracje::TEFormZub::SetDIGXModule(nullptr);

    // The definition is put back because the re-entry check needs a sending that gets as far as
    // the wizard. The file is closed before sending so that its buffered content is on disk.
    QFile digx(Dir.filePath(A->GetDIGXName()));
    ASSERT_TRUE(digx.open(QIODevice::WriteOnly));
    digx.write("definicja\r\n");
    digx.close();
    // Starts as true so that the test also fails if the wizard never runs. The nested call is made
    // while the outer sending is still in progress and must be refused.
    bool inner = true;
    Lib.Wizard = [&](TScriptLib&) { inner = R->SendToEdek(0, {}, {}, {}); };
    R->SendToEdek(0, {}, {}, {});
    EXPECT_FALSE(inner);
}

// An amount is filed in whole złoty exactly when its model box keeps whole złoty (boxes of the map whose
// e-filing line names the symbol, where the form holds them).
void AmountsAsTheModel(const eformzublib::TDigxPart& Part, TPITFormul* Form, const QString& Symbol,
                       QStringList& Faults) {
    const TFieldMapCatalog& catalog = TFieldMapCatalog::Year2022();
    const TFieldMap* map = nullptr;
    // Finds the map by its filing symbol, ignoring case. The search does not stop at a match, so
    // if several maps named the symbol, the last one in MapNames order would be used.
    for (const QString& name : catalog.MapNames())
        for (const TFieldMapEFiling& e : catalog.Find(name)->EFiling)
            if (e.Symbol.compare(Symbol, Qt::CaseInsensitive) == 0) map = catalog.Find(name);
    if (!map) {
        Faults << Symbol + QStringLiteral(": brak mapy pól");
        return;
    }
    IDataTransferForm* d = Form->DataTransferForm();
    for (const TFieldMapRow& row : map->Rows) {
        if (row.Kind != TFieldMapRow::rkBox || row.EFiling.isEmpty()) continue;
        TIntfPtr<IDataTransferItem> item = d->FindItemByAnalytic(row.FullAnalytic);
        // A missing item gives a null impl and then a null box, as does a box that isn't an
        // amount. The test for box therefore has to come first below, since it keeps item from
        // being dereferenced when null.
        auto* impl = item ? dynamic_cast<TDataTransferItem*>(item.Get()) : nullptr;
        auto* box = impl ? dynamic_cast<TPFKwotowe*>(impl->PFBox()) : nullptr;
        // The analytic may lead to an item with another symbol than the row's; such a row says
        // nothing about this box and is skipped.
        if (!box || item->GetSymbol() != row.Symbol) continue;
        for (const eformzublib::TDigxRow& r : Part.Rows) {
            if (r.Symbol != row.Symbol) continue;
            // A box with Digit() of 1 or more must have the format "zl", and one with 0 must have
            // "gr". Only the first definition row with the symbol is compared, and a symbol absent
            // from the definition is not reported here.
            const QString want = box->Digit() >= 1 ? QStringLiteral("zl") : QStringLiteral("gr");
            if (r.Format != want) Faults << Symbol + u'|' + r.Symbol + u'|' + want;
            break;
        }
    }
}

// The sending reads who signs a declaration (whose authorisation amount it asks, whose data authorise it,
// whose name the receipt carries) from its Podmiot1: the identifier, the surname and the first name.
void SignedByItsPerson(const eformzublib::TDigxPart& Part, const QString& Symbol, QStringList& Faults) {
    // Starts with what must be found and strikes out what the rows provide; whatever remains is
    // the fault. "NIP/PESEL" is one entry because either identifier will do. It contains a slash,
    // so a single path segment can never equal it and it needs its own branch.
    QStringList wanted = {QStringLiteral("NIP/PESEL"), QStringLiteral("Nazwisko"),
                          QStringLiteral("ImiePierwsze")};
    for (const eformzublib::TDigxRow& r : Part.Rows) {
        if (!r.Path.startsWith(QLatin1String("Podmiot1/"))) continue;
        // The last path segment: a path ending in "/Nazwisko" strikes out "Nazwisko", however deep
        // it lies under Podmiot1.
        const QString last = r.Path.section(u'/', -1);
        if (r.Format == QLatin1String("nippesel") || last == QLatin1String("NIP") ||
            last == QLatin1String("PESEL"))
            wanted.removeAll(QStringLiteral("NIP/PESEL"));
        wanted.removeAll(last);
    }
    if (!wanted.isEmpty())
        Faults << Symbol + QStringLiteral(": Podmiot1 bez ") + wanted.join(QStringLiteral(", "));
}

// Every return the sending can queue finds its generated definition among the program's resources, its
// declaration names the person who signs it, and that definition knows each annex the return can carry.
TEST(SettlementSendDefinitions, EveryFiledReturnHasItsDefinitionAndItsSigner) {
    RegisterTestFormClasses();
    TFakeCalcModule module;
    TFakeRozliczenieCore core;
    core.Module = &module;
    QTemporaryDir dir;
    // Names a file that doesn't exist in the fresh folder, so no definition folder is configured
    // and the program's resources have to supply the definitions.
    USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath("none.ini"));
    int returns = 0;
    QStringList missing;
    for (TDataTransfer_RodzajRozliczenia kind : {rrPodatnika, rrMalzonkowRazem}) {
        TRozliczenie_2022 r(&core, kind);
        TFormulCollections& top = r.FormulCollections();
        for (int c = 0; c < top.Count(); ++c) {
            TPITFormul* f = top.Items(c)->AddExternal(kogo_podatnika);
            if (!f) continue;
            const TFormulSendNameRecord name = f->GetFormulSendNameRecord();
            // A return without a send name is not filed electronically, so it needs no definition
            // and isn't counted.
            if (name.IsEmpty()) continue;
            ++returns;
            // Built without a data set, since GetDIGX is the only thing asked of it here.
            USendToEDeklaracje::TEFormZub adapter(static_cast<ICustomDataTransferSet*>(nullptr));
            const eformzublib::TDigx digx =
                eformzublib::ParseDigx(adapter.GetDIGX(nullptr, name.Symbol, f->GetDIGXName()));
            if (!digx.Valid) {
                // Faults are collected instead of asserted one by one, so a single run lists every
                // gap. Without a valid definition the further checks have nothing to compare.
                missing << name.Symbol + u' ' + f->GetDIGXName();
                continue;
            }
            AmountsAsTheModel(digx.Main, f, name.Symbol, missing);
            SignedByItsPerson(digx.Main, name.Symbol, missing);
            if (!f->HasFormulCollections()) continue;
            for (int a = 0; a < f->FormulCollections().Count(); ++a) {
                TPITFormul* annex = f->FormulCollections().Items(a)->AddExternal(kogo_podatnika);
                if (!annex) continue;
                const QString symbol = annex->GetFormulSendNameRecord().Symbol;
                if (symbol.isEmpty()) continue;
                // Points into digx.Annexes, so it is valid only as long as digx, that is, within
                // this pass for one return.
                const eformzublib::TDigxPart* known = nullptr;
                for (const eformzublib::TDigxPart& part : digx.Annexes)
                    if (part.Symbol.compare(symbol, Qt::CaseInsensitive) == 0) known = &part;
                if (!known)
                    missing << name.Symbol + QStringLiteral(" / ") + symbol;
                else
                    AmountsAsTheModel(*known, annex, symbol, missing);
            }
        }
    }
    USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
    // Guards against an empty success: if no return were created or counted, the list of faults
    // would be empty too.
    EXPECT_GE(returns, 10);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

} // namespace settlement_send_test

#include "kit/local_server.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/settings_store.h"
#include "settlement/value_text.h"

extern "C" {
// C linkage must match the library's definitions, otherwise the linker would look for C++ names.
void GetEFormZubLibMainExIntf(IEFormZubLibMainIntf** Intf);
void SetEFormZubLibWizard(IEFormZubLibWizard* Wizard);
}

namespace settlement_send_end_to_end {

using TWizard = eform_test::TRecordingWizard;

// Builds a SOAP reply for the operation op, leaving out refId or upo when empty. The upo text is
// inserted as it stands, so markup in it must already be escaped by the caller.
QByteArray Answer(const char* op, const QByteArray& ref, int status, const QByteArray& upo = {}) {
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><" + QByteArray(op) +
           "Response>" + (ref.isEmpty() ? QByteArray() : "<refId>" + ref + "</refId>") + "<status>" +
           QByteArray::number(status) + "</status><statusOpis>s</statusOpis>" +
           (upo.isEmpty() ? QByteArray() : "<upo>" + upo + "</upo>") + "</" + op +
           "Response></e:Body></e:Envelope>";
}

TEST(SettlementSendEndToEnd, KindFourThroughOurLibraryToALocalGateway) {
    EnsureCoreApplication();
    ClearProxyEnvironment();
    // The same certificate serves the gateway and is written below as the CA file, so the library
    // can verify the TLS connection without a public authority.
    const TTestCert cert = MakeTestCert(QStringLiteral("IP:127.0.0.1"));
    QTemporaryDir dir;
    platform::TSettingsStore::SetRootFolder(dir.path());
    // The handler captures these counters by reference. They are declared before the gateway and
    // so outlive it.
    QMap<QByteArray, int> polls;
    int sends = 0;
    QStringList sent;
    TLocalServer gateway(
        [&](const TTestRequest& r) {
            TTestResponse a;
            // Requests are told apart by the operation name in the headers; whatever isn't a
            // sending is handled as a poll for the receipt.
            if (r.headers.contains("sendUnsignDocument")) {
                ++sends;
                // 13 is the length of "<ns:document>", so at is the first character of the Base64
                // text, which runs up to the closing tag.
                const qsizetype at = r.body.indexOf("<ns:document>") + 13;
                sent << QString::fromUtf8(
                    QByteArray::fromBase64(r.body.mid(at, r.body.indexOf("</ns:document>") - at)));
                a.body = Answer("sendUnsignDocument", "REF" + QByteArray::number(sends), 301);
            } else {
                // Skips the 10 characters of "<ns:refId>" and takes 4, enough for "REF1" or
                // "REF2". A tenth sending would give a five-character reference and need a longer
                // cut.
                const QByteArray ref = r.body.mid(r.body.indexOf("<ns:refId>") + 10, 4);
                // Per reference, the first poll answers 302 and later ones 200 with the receipt,
                // so the library has to poll at least twice.
                a.body = ++polls[ref] == 1
                             ? Answer("requestUPO", {}, 302)
                             : Answer("requestUPO", {}, 200, "&lt;UPO&gt;" + ref + "&lt;/UPO&gt;");
            }
            return a;
        },
        cert.certPem, cert.keyPem);
    QFile ca(dir.filePath("ca.pem"));
    ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
    ca.write(cert.certPem);
    ca.close();
    auto setting = [](const char* n, const QString& v) {
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             eformzublib::cEFormSettingsKey, QString::fromLatin1(n), v);
    };
    setting("GatewayURL", gateway.BaseUrl());
    setting("CACertificatesFile", dir.filePath("ca.pem"));
    setting("PollIntervalMs", QStringLiteral("10"));

    RegisterTestFormClasses();
    RejestrujEFiling();
    settlement_send_test::TSendModule module;
    settlement_send_test::TKwotaCore core;
    core.Module = &module;
    platform::RegisterExportFunction(QStringLiteral("GetEFormZubLibMainExIntf"), &GetEFormZubLibMainExIntf);
    TWizard wizard;
    wizard.Kwota = false; // the core gives the amount
    SetEFormZubLibWizard(&wizard);
    // The program's own definitions, generated from the field maps; no definition folder is set.
    USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath("none.ini"));
    auto r = std::make_unique<TRozliczenie_2022>(&core, rrMalzonkowOsobno);
    // Like ids, indexed directly by TKogoDanePIT, which relies on the taxpayer being 0 and the
    // spouse 1.
    TPITFormul* forms[2] = {};
    // The taxpayer identifies himself with his NIP, his wife with her PESEL.
    const char* const ids[2] = {"5260250274", "02070803628"};
    // The taxpayer's identification and the office are required by the definition.
    const auto fill = [](TPITFormul* f, TKogoDanePIT kogo, const QString& id) {
        IDataTransferForm* d = f->DataTransferForm();
        // Makes the two returns distinguishable: 60000 for the taxpayer and 60001 for the spouse,
        // checked below as P_52.
        d->FindItem(52)->SetAsCurr(Currency::FromInt(60000 + kogo));
        for (const auto& [nr, text] : std::initializer_list<std::pair<int, QString>>{
                 {1, id},
                 {5, QStringLiteral("2022")},
                 {9, QStringLiteral("0271")},
                 {12, kogo ? QStringLiteral("Nowak") : QStringLiteral("Kowalski")},
                 {13, kogo ? QStringLiteral("Anna") : QStringLiteral("Jan")},
                 {14, kogo ? QStringLiteral("08-07-2002") : QStringLiteral("14-05-1944")}})
            ASSERT_TRUE(SetItemValueFromText(d->FindItem(nr).Get(), text)) << nr;
    };
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        TPITFormul* f = YearCollection(*r, PIT37)->AddExternal(kogo);
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->FormulCollections().Items(0)->AddExternal(kogo));
        fill(f, kogo, QString::fromLatin1(ids[kogo]));
        forms[kogo] = f;
    }

    EXPECT_TRUE(r->SendToEdek(0, {}, {}, {}));
    EXPECT_TRUE(wizard.Failures.isEmpty()) << wizard.Failures.join(u'\n').toStdString();
    // Two documents for four forms: an annex travels inside its return and isn't sent separately.
    EXPECT_EQ(sends, 2);
    // Each declaration is its return with the PIT/O inside, built from the generated definition.
    ASSERT_EQ(sent.size(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(sent[k].contains(QStringLiteral("<KodFormularza kodSystemowy=\"PIT-37 (29)\"")));
        const QString element = k ? QStringLiteral("PESEL") : QStringLiteral("NIP");
        EXPECT_TRUE(sent[k].contains(
            QStringLiteral("<OsobaFizyczna><%1>%2</%1>").arg(element, QLatin1String(ids[k]))))
            << sent[k].toStdString();
        // The authorisation data must repeat the identifier used in the declaration, of the same
        // kind and for the same person.
        EXPECT_TRUE(
            sent[k].contains(QStringLiteral("<podp:%1>%2</podp:%1>").arg(element, QLatin1String(ids[k]))));
        EXPECT_TRUE(sent[k].contains(QStringLiteral("</WariantFormularza><CelZlozenia>1</CelZlozenia>")));
        // The index fills the last digit: 60000.00 for k = 0 and 60001.00 for k = 1. A swap of the
        // two persons would fail here.
        EXPECT_TRUE(sent[k].contains(QStringLiteral("<P_52>6000%1.00</P_52>").arg(k)))
            << sent[k].toStdString();
        EXPECT_TRUE(sent[k].contains(QStringLiteral("<Zalaczniki><PIT-O>")));
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(forms[k]->GeteDekNrRef(), QStringLiteral("REF%1").arg(k + 1));
        EXPECT_EQ(module.ExtractCurrentUPO(forms[k]->UPOData()),
                  forms[k]->UPOData()); // the fake module echoes
        // The whole history is kept: 301 from the sending, 302 from the first poll and 200 from
        // the second.
        EXPECT_TRUE(eformzublib::ResultTextDecoded(forms[k]->UPOData())
                        .contains(QStringLiteral("States=301,302,200")));
    }
    // Reopened, the receipts are there; a second sending sends nothing new.
    auto again = TRozliczenie_2022::Recreate(&core, r->GetXML());
    ASSERT_TRUE(again);
    TPITFormul* b = YearCollection(*again, PIT37)->GetInstanceOfKogo(0, kogo_malzonka);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GeteDekNrRef(), QStringLiteral("REF2"));
    // The server sent the receipt with escaped angle brackets; read back from the last entry it
    // must be plain markup again.
    EXPECT_EQ(eformzublib::EntryValue(eformzublib::ResultEntries(b->UPOData()).last(), QStringLiteral("UPO")),
              QStringLiteral("<UPO>REF2</UPO>"));
    again->SendToEdek(0, {}, {}, {});
    EXPECT_EQ(sends, 2);

    // A declaration failing its check is not sent: its failures name form, box and fault, one per
    // required identification box left empty.
    auto third = std::make_unique<TRozliczenie_2022>(&core, rrMalzonkowOsobno);
    // Left unfilled on purpose, so the definition's check has something to report.
    TPITFormul* c = YearCollection(*third, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(c);
    third->SendToEdek(0, {}, {}, {});
    EXPECT_EQ(sends, 2);
    const QString failures = wizard.Failures.join(u'\n');
    // Box 5, which fill also sets, is not listed, and the count of exactly five below confirms
    // that leaving it alone raises no failure.
    for (int nr : {1, 9, 12, 13, 14})
        EXPECT_TRUE(failures.contains(QStringLiteral("PIT-37 podatnika, poz. ") +
                                      c->DataTransferForm()->FindItem(nr)->GetSymbol() +
                                      QStringLiteral(": brak wymaganej wartości")))
            << nr << ' ' << failures.toStdString();
    EXPECT_EQ(wizard.Failures.size(), 5) << failures.toStdString();

    // A NIP with a wrong check digit is refused before anything is sent, naming form and box.
    auto fourth = std::make_unique<TRozliczenie_2022>(&core, rrMalzonkowOsobno);
    TPITFormul* d = YearCollection(*fourth, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(d);
    // The weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over the first nine digits give 169, and 169 mod 11 is
    // 4. The number ending in 4 used earlier is therefore valid, and this one ending in 5 is not.
    fill(d, kogo_podatnika, QStringLiteral("5260250275"));
    fourth->SendToEdek(0, {}, {}, {});
    EXPECT_EQ(sends, 2);
    // Compares the whole list, so the five failures of the previous sending must be gone as well.
    EXPECT_EQ(wizard.Failures, QStringList{QStringLiteral("PIT-37 podatnika, poz. ") +
                                           d->DataTransferForm()->FindItem(1)->GetSymbol() +
                                           QStringLiteral(": nieprawidłowy NIP")});

    // The library was given the address of a local wizard, so it has to let go of it before this
    // scope ends. The remaining resets drop references to the temporary folder and the registered
    // entry.
    SetEFormZubLibWizard(nullptr);
    USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
    platform::UnregisterExport(QStringLiteral("GetEFormZubLibMainExIntf"));
    platform::TSettingsStore::SetRootFolder(QString());
}

} // namespace settlement_send_end_to_end
