#include "platform/export_table.h"
#include "services/efiling/send_to_edeklaracje.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using USendToEDeklaracje::TEFormZub;

namespace send_to_edeklaracje_test {

// A scripted e-form library: records what it is given and answers result texts by form ID.
class TFakeLib final : public IEFormZubLibMainExIntf {
public:
    bool WithEx = true;
    QStringList DIGXNames, Data;
    QMap<QString, QString> Results;
    std::function<void(TFakeLib&)> Wizard;
    IEFormZubLibOnSaveData* OnSave = nullptr;
    IEFormZubLibGetKwotaPop* Kwota = nullptr;
    int CallbackSets = 0, Refs = 1;

    int QueryInterface(const QUuid& IID, void** Obj) override {
        if (IID == IEFormZubLibMainIntf::IID || (WithEx && IID == IEFormZubLibMainExIntf::IID)) {
            *Obj = IID == IEFormZubLibMainIntf::IID
                       ? static_cast<void*>(static_cast<IEFormZubLibMainIntf*>(this))
                       : static_cast<void*>(this);
            ++Refs;
            return 0;
        }
        *Obj = nullptr;
        return int(0x80004002u);
    }
    int _AddRef() override { return ++Refs; }
    int _Release() override { return --Refs; }
    void Reserved1() override {}
    void AddData(const QString& Text) override { Data << Text; }
    void AddDIGX(const QString& Name, const QString&) override { DIGXNames << Name; }
    void Reserved4() override {}
    int16_t SendForm(const QString&, intptr_t) override { return 0; }
    int16_t ShowWizard(intptr_t, int, int, int) override {
        if (Wizard) Wizard(*this);
        return 1;
    }
    void Reserved7() override {}
    int16_t GetFormData(const QString& ID, QString& Text, int) override {
        if (!Results.contains(ID)) return 0;
        Text = Results.value(ID);
        return 1;
    }
    void Reserved9() override {}
    void SetUPOPrintIntf(IEFormZubLibUPOPrint*) override { ++CallbackSets; }
    void SetGetKwotaPopIntf(IEFormZubLibGetKwotaPop* v) override { Kwota = v; }
    void SetOnSaveDataIntf(IEFormZubLibOnSaveData* v) override { OnSave = v; }
};

TFakeLib* gLib = nullptr;
void Entry(IEFormZubLibMainIntf** Intf) {
    *Intf = gLib;
    if (gLib) gLib->_AddRef();
}

class TSaveSink : public UDataTransferImpl::TMainInterfacedObject,
                  public virtual ISendToEdeklaracje_OnSaveData {
public:
    QStringList Saved;
    void SaveSendResult(ICustomSendToEDeklaracje* Sender, IDataTransferForm*, const QString& Data) override {
        Saved << Sender->eDekStatus(nullptr) + u'|' + Data;
    }
};

class TKwota : public UDataTransferImpl::TMainInterfacedObject, public IEFormZubLibGetKwotaPop {
public:
    int QueryInterface(const QUuid& IID, void** Obj) override {
        return TMainInterfacedObject::QueryInterface(IID, Obj);
    }
    int _AddRef() override { return TMainInterfacedObject::_AddRef(); }
    int _Release() override { return TMainInterfacedObject::_Release(); }
    bool GetKwota(intptr_t, int64_t& Kwota) override {
        Kwota = 123450000;
        return true;
    }
};

class SendToEDeklaracje : public ::testing::Test {
protected:
    void SetUp() override {
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrMalzonkowOsobno);
        Set = TIntfPtr<IDataTransferSet>::Adopt(raw);
        auto a = Set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        auto b = Set->GetPITSkala(kogo_malzonka, true, rp_PIT37);
        A = static_cast<IDataTransferForm*>(a.Get());
        B = static_cast<IDataTransferForm*>(b.Get());
        O1 = static_cast<IDataTransferForm*>(a->GetDataTransferPITO(0, true).Get());
        O2 = static_cast<IDataTransferForm*>(a->GetDataTransferPITO(1, true).Get());
        Module.Root = Dir.path();
        Write(QStringLiteral("PIT-37_DIGX"), "<definicja/>\r\nwiersz 2\r\n");
        Write(QStringLiteral("P28_25_DIGX"), "x\r\ny\r\n");
        Write(QStringLiteral("PIT-O_DIGX"), "");
        TEFormZub::SetDIGXModule(&Module);
        TEFormZub::SetProgramIniFile(Dir.filePath(QStringLiteral("none.ini")));
        Lib = std::make_unique<TFakeLib>();
        gLib = Lib.get();
        platform::RegisterExportFunction(QStringLiteral("GetEFormZubLibMainExIntf"), &Entry);
    }
    void TearDown() override {
        platform::UnregisterExport(QStringLiteral("GetEFormZubLibMainExIntf"));
        TEFormZub::SetDIGXModule(nullptr);
        TEFormZub::SetProgramIniFile(QString());
        gLib = nullptr;
    }
    void Write(const QString& name, const QByteArray& data) {
        QFile f(Dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    TIntfPtr<ISendToEDeklaracjeEx> Adapter() {
        ISendToEDeklaracjeEx* raw = nullptr;
        GetSendToEDeklaracjeEx(&raw, Set.Get());
        return TIntfPtr<ISendToEDeklaracjeEx>::Adopt(raw);
    }
    QStringList Heads(const QString& data) {
        QStringList h;
        for (const QString& l : data.split(QStringLiteral("\r\n")))
            if (l.startsWith(u'[')) h << l;
        return h;
    }

    QTemporaryDir Dir;
    TResourceModule Module;
    TIntfPtr<IDataTransferSet> Set;
    TIntfPtr<IDataTransferForm> A, B, O1, O2;
    std::unique_ptr<TFakeLib> Lib;
};

TEST_F(SendToEDeklaracje, QueuesWithIdsAndSendsTheDataText) {
    RejestrujEFiling();
    auto s = Adapter();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->AddForm(A.Get(), "PIT-37", "a", "PIT-37 (28)", QString()));
    EXPECT_TRUE(s->AddChildForm(A.Get(), O1.Get(), "PIT/O", "o", "PIT/O"));
    EXPECT_TRUE(s->AddChildForm(A.Get(), O2.Get(), "PIT/O", "o", "PIT/O"));
    EXPECT_TRUE(s->AddForm(B.Get(), "PIT-37", "b", "PIT-37 (28)", QString()));
    EXPECT_TRUE(s->SendToEDeklaracje(0));
    ASSERT_EQ(Lib->Data.size(), 1);
    EXPECT_EQ(Heads(Lib->Data[0]),
              (QStringList{"[Form_1]", "[Form_1_1]", "[Form_1_2]", "[Form_2]", "[Formularze]"}));
    EXPECT_EQ(Lib->DIGXNames, QStringList{"PIT-37_DIGX"});
    s->Clear();
    EXPECT_TRUE(s->AddForm(B.Get(), "PIT-37", "b", "PIT-37 (28)", QString()));
    s->SendToEDeklaracje(0);
    EXPECT_EQ(Heads(Lib->Data[1]).first(), QStringLiteral("[Form_1]"));
    EXPECT_EQ(Lib->DIGXNames.size(), 2); // the definitions survive Clear
    s.Reset();
    EXPECT_EQ(Lib->Refs, 1); // every reference to the library was given back
}

TEST_F(SendToEDeklaracje, DefinitionsAndErrors) {
    TIntfPtr<TEFormZub> s(new Ex2022::USendToEDeklaracjeForYear::TEFormZub(Set.Get()));
    int id = -1;
    QString text = QStringLiteral("x");
    EXPECT_FALSE(s->GetLastError(id, text));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(s->AddForm(A.Get(), "PIT-99", "a", "c", QString()));
    EXPECT_FALSE(s->AddChildForm(B.Get(), O1.Get(), "PIT/O", "o", "c"));
    EXPECT_FALSE(s->AddForm(A.Get(), "PIT-O", "a", "c", QString())); // an empty definition
    EXPECT_TRUE(s->GetLastError(id, text));
    EXPECT_EQ(id, 11);
    EXPECT_EQ(text, QStringLiteral("Brak definicji wysyłki do e-Deklaracji dla symbolu: PIT-O"));
    EXPECT_TRUE(s->GetLastError(id, text));
    EXPECT_EQ(id, 12);
    EXPECT_EQ(text, QStringLiteral("Nie dodano formularza głównego."));
    EXPECT_TRUE(s->GetLastError(id, text));
    EXPECT_EQ(text, QStringLiteral("Brak definicji wysyłki do e-Deklaracji dla symbolu: PIT-99"));
    EXPECT_FALSE(s->GetLastError(id, text));
    // Both spellings of a PIT symbol reach the definition; a file of the definition folder wins.
    EXPECT_EQ(s->GetDIGX(&Module, "PIT28_25"), QStringLiteral("x\r\ny\r\n"));
    QTemporaryDir folder;
    QFile file(folder.filePath("pit-37_digx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("z\r\n");
    file.close();
    {
        QFile ini(Dir.filePath("r.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[edeklaracje]\nDIGXDir=" + folder.path().toUtf8() + "\nTest=1\n");
    }
    TEFormZub::SetProgramIniFile(Dir.filePath("r.ini"));
    EXPECT_EQ(s->GetDIGX(&Module, "PIT-37"), QStringLiteral("z\r\n"));
    EXPECT_EQ(s->GetDIGX(&Module, "PIT-37", "../r.ini"), QStringLiteral("z\r\n")); // cached by symbol
    // Test mode: a missing definition is the text "test", queued without a definition name.
    EXPECT_TRUE(s->AddForm(B.Get(), "PIT-98", "b", "c", QString()));
    EXPECT_FALSE(s->GetLastError(id, text));
    s->SendToEDeklaracje(0);
    EXPECT_FALSE(Lib->Data.last().contains("DigXName"));
}

TEST_F(SendToEDeklaracje, ResultsComeBackThroughTheCallbacks) {
    TIntfPtr<TEFormZub> s(new Ex2022::USendToEDeklaracjeForYear::TEFormZub(Set.Get()));
    const QString stored = QStringLiteral("Type=1\r\nStates=100,200\r\nIdRefs=r1\r\n");
    const QString hex = QString::fromLatin1(stored.toLatin1().toHex());
    ASSERT_TRUE(s->AddForm(A.Get(), "PIT-37", "a", "c", hex));
    ASSERT_TRUE(s->AddForm(B.Get(), "PIT-37", "b", "c", QString()));
    EXPECT_EQ(s->eDekStatus(A.Get()), QStringLiteral("200"));
    EXPECT_EQ(s->eDekNrRef(A.Get()), QStringLiteral("r1"));
    EXPECT_EQ(s->eDekUPOData(A.Get()), hex);
    EXPECT_EQ(s->eDekStatus(O1.Get()), QString());
    TIntfPtr<TSaveSink> sink(new TSaveSink);
    TIntfPtr<TKwota> kwota(new TKwota);
    s->SetOnSaveData(sink.Get());
    s->SetGetKwotaPop(kwota.Get());
    int64_t amount = 0;
    Lib->Wizard = [&](TFakeLib& l) {
        ASSERT_TRUE(l.OnSave && l.Kwota);
        EXPECT_TRUE(l.Kwota->GetKwota(0, amount));
        l.Results["2"] = QStringLiteral("Type=1\r\nStates=302\r\nIdRefs=r2\r\n");
        l.OnSave->SaveFormData("2", QString());
        l.OnSave->SaveFormData("2", QString()); // unchanged: not reported again
        l.OnSave->SaveFormData("1_1", QString());
    };
    EXPECT_TRUE(s->SendToEDeklaracje(0));
    EXPECT_EQ(amount, 123450000);
    EXPECT_EQ(sink->Saved, QStringList{"|Type=1\r\nStates=302\r\nIdRefs=r2\r\n"});
    EXPECT_EQ(s->eDekStatus(B.Get()), QStringLiteral("302"));
    EXPECT_EQ(s->eDekNrRef(B.Get()), QStringLiteral("r2"));
    EXPECT_TRUE(Lib->Data[0].contains("[1]\r\n" + stored)); // the stored text goes decoded
    EXPECT_EQ(Lib->OnSave, nullptr);
    EXPECT_EQ(Lib->Kwota, nullptr);
}

TEST_F(SendToEDeklaracje, WithoutTheExtendedInterfaceOrTheLibrary) {
    Lib->WithEx = false;
    TIntfPtr<TEFormZub> s(new Ex2022::USendToEDeklaracjeForYear::TEFormZub(Set.Get()));
    ASSERT_TRUE(s->AddForm(A.Get(), "PIT-37", "a", "c", QString()));
    Lib->Results["1"] = QStringLiteral("Type=1\r\nStates=200\r\nIdRefs=r9");
    EXPECT_TRUE(s->SendToEDeklaracje(0));
    EXPECT_EQ(Lib->CallbackSets, 0);
    EXPECT_EQ(s->eDekNrRef(A.Get()), QStringLiteral("r9"));
    // A complete data text is sent as it stands; no result is read back.
    TIntfPtr<TEFormZub> t(new USendToEDeklaracje::TEFormZub(QStringLiteral("[Formularze]\r\nCount=0\r\n")));
    EXPECT_TRUE(t->SendToEDeklaracje(0));
    EXPECT_EQ(Lib->Data.last(), QStringLiteral("[Formularze]\r\nCount=0\r\n"));
    // No library at all.
    platform::UnregisterExport(QStringLiteral("GetEFormZubLibMainExIntf"));
    TIntfPtr<TEFormZub> u(new USendToEDeklaracje::TEFormZub(nullptr));
    EXPECT_FALSE(u->SendToEDeklaracje(0));
    int id = 0;
    QString text;
    EXPECT_TRUE(u->GetLastError(id, text));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(text,
              QStringLiteral("Nie znaleziono modułu wysyłania do systemu E-Deklaracje: libeFormZubLib.so"));
}

} // namespace send_to_edeklaracje_test
