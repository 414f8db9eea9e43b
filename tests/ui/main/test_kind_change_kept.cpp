// The window's change of kind (persons read back, filings kept, the values committed as the window commits a
// typed one) keeps what the persons typed: her mortgage interest in the joint tax base, the attorney both
// own returns name, her other information, the account nobody reports yet and the widow's taxation.
#include "kind_commands_fixture.h"
#include "kit/window_kit.h"
#include "settlement/value_text.h"

namespace test_kind_change_kept_cpp {

TIntfPtr<IDataTransferItem> Pozycja(TPITFormul* F, const char* Symbol) {
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0; form && i < form->ItemCount(); ++i)
        if (TIntfPtr<IDataTransferItem> it = form->GetItem(i);
            it && it->GetUserSymbol() == QLatin1String(Symbol))
            return it;
    return {};
}

void Wpisz(TRozliczenie* R, TKogoDanePIT Kogo, const char* Symbol, const QString& Text) {
    TIntfPtr<IDataTransferItem> it = Pozycja(Zwrot(R, Kogo), Symbol);
    ASSERT_TRUE(it) << Symbol;
    ASSERT_TRUE(SetItemValueFromText(it.Get(), Text)) << Symbol;
    R->Calculate();
}

QString Tekst(TRozliczenie* R, TKogoDanePIT Kogo, const char* Symbol) {
    TIntfPtr<IDataTransferItem> it = Pozycja(Zwrot(R, Kogo), Symbol);
    return it ? GetItemValueText(it.Get()) : QStringLiteral("(brak pozycji %1)").arg(QLatin1String(Symbol));
}

} // namespace test_kind_change_kept_cpp

using namespace test_kind_change_kept_cpp;

TEST_F(KindCommands, TheWindowsKindChangeKeepsWhatThePersonsTyped) {
    TMainForm* w = Start();
    TRozliczenieCore* core = w->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowOsobno));
    TRozliczenie* r = core->Rozliczenie();
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
        r->FormulCollections()
            .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37)].Symbol)
            ->AddExternal(kogo);
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    // Her PIT-37: revenue 20 000 and mortgage interest 1 234; the same attorney on both; her note.
    Wpisz(r, kogo_malzonka, "52", QStringLiteral("20000"));
    Wpisz(r, kogo_malzonka, "126", QStringLiteral("1234"));
    Wpisz(r, kogo_malzonka, "151", QStringLiteral("NOTKA"));
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
        Wpisz(r, kogo, "167", QStringLiteral("ADAM KOWALSKI"));
    w->ZmienRodzajRozliczenia(3);
    r = core->Rozliczenie();
    ASSERT_EQ(int(r->RodzajRozliczenia()), 3);
    EXPECT_EQ(Tekst(r, kogo_podatnika, "126"), QStringLiteral("1234"));
    EXPECT_EQ(Tekst(r, kogo_podatnika, "129"), QStringLiteral("9383"));
    EXPECT_EQ(Tekst(r, kogo_podatnika, "167"), QStringLiteral("ADAM KOWALSKI"));
    EXPECT_EQ(Tekst(r, kogo_podatnika, "151"), QStringLiteral("NOTKA"));
    // An account typed on the joint return that nobody reports yet stays on both own returns and comes back.
    Wpisz(r, kogo_podatnika, "163.1", QStringLiteral("DE89370400440532013000"));
    // The spouse marked deceased: jointly with a deceased spouse, there and back.
    r->SetMalzonekZmarl(kogo_malzonka, true);
    r->Calculate();
    EXPECT_EQ(Tekst(r, kogo_podatnika, "6_3"), QStringLiteral("-1"));
    w->ZmienRodzajRozliczenia(4);
    r = core->Rozliczenie();
    ASSERT_EQ(int(r->RodzajRozliczenia()), 4);
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
        EXPECT_EQ(Tekst(r, kogo, "163.1"), QStringLiteral("DE89370400440532013000")) << int(kogo);
    w->ZmienRodzajRozliczenia(3);
    r = core->Rozliczenie();
    ASSERT_EQ(int(r->RodzajRozliczenia()), 3);
    EXPECT_EQ(Tekst(r, kogo_podatnika, "163.1"), QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(Tekst(r, kogo_podatnika, "6_3"), QStringLiteral("-1"));
    EXPECT_EQ(Tekst(r, kogo_podatnika, "167"), QStringLiteral("ADAM KOWALSKI"));
    EXPECT_EQ(Tekst(r, kogo_podatnika, "129"), QStringLiteral("9383"));
    r->ResetModified();
    FreeWindows();
    TCore::Finalize();
}
