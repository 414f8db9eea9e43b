// The window's change of kind (persons read back, filings kept, the values committed as the window commits a
// typed one) keeps what the persons typed: her mortgage interest in the joint tax base, the attorney both
// own returns name, her other information, the account nobody reports yet, the widow's taxation and her
// PIT/D's interest hers on a joint PIT-36.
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

// Spouses apart, each with an own return of the kind, shown in the window.
TRozliczenie* DwaZwrotyOsobno(TMainForm* W, TRyco_2022 Rodzaj = PIT37) {
    TRozliczenieCore* core = W->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowOsobno));
    TRozliczenie* r = core->Rozliczenie();
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
        r->FormulCollections()
            .GetCollectionBySymbol(cFormulSymbols()[size_t(Rodzaj)].Symbol)
            ->AddExternal(kogo);
    return W->SetRozliczenieVisible(true) ? r : nullptr;
}

// The PIT-36 road by the boxes' analytic paths.
const char* const cPrzychod36 = "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cOdsetki36 = "Podatnik.PIT36PIT37_OdsetkiOdKredytu.Kwota";
const char* const cOdsetkiMalzonka36 = "Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota";
const char* const cPodstawa36 = "PIT36PIT37_PodstawaObliczeniaPodatku.Kwota";

TPITFormul* Zwrot36(TRozliczenie* R, TKogoDanePIT Kogo) {
    for (TPITFormul* f : R->FormulListByClass<uRozliczenie::TPIT36>())
        if (f->Kogo() == Kogo) return f;
    return nullptr;
}

TIntfPtr<IDataTransferItem> Pozycja36(TRozliczenie* R, TKogoDanePIT Kogo, const char* Sciezka) {
    TPITFormul* f = Zwrot36(R, Kogo);
    IDataTransferForm* form = f ? f->DataTransferForm() : nullptr;
    return form
               ? form->FindItemByAnalytic(QStringLiteral("rPIT36.PIT36.PIT36PIT37.") + QLatin1String(Sciezka))
               : TIntfPtr<IDataTransferItem>();
}

void Wpisz36(TRozliczenie* R, TKogoDanePIT Kogo, const char* Sciezka, const QString& Text) {
    TIntfPtr<IDataTransferItem> it = Pozycja36(R, Kogo, Sciezka);
    ASSERT_TRUE(it) << Sciezka;
    ASSERT_TRUE(SetItemValueFromText(it.Get(), Text)) << Sciezka;
    R->Calculate();
}

QString Tekst36(TRozliczenie* R, TKogoDanePIT Kogo, const char* Sciezka) {
    TIntfPtr<IDataTransferItem> it = Pozycja36(R, Kogo, Sciezka);
    return it ? GetItemValueText(it.Get()) : QStringLiteral("(brak pozycji %1)").arg(QLatin1String(Sciezka));
}

} // namespace test_kind_change_kept_cpp

using namespace test_kind_change_kept_cpp;

TEST_F(KindCommands, TheWindowsKindChangeKeepsWhatThePersonsTyped) {
    TMainForm* w = Start();
    TRozliczenieCore* core = w->RozliczenieCore();
    TRozliczenie* r = DwaZwrotyOsobno(w);
    ASSERT_TRUE(r);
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

// Her PIT/D without the persons' parts, attached to her own PIT-36 while his own PIT-36 has little income:
// joined, its interest is deducted from her income on the joint PIT-36; split again, her own return deducts
// it and his does not.
TEST_F(KindCommands, TheWindowsKindChangeKeepsHerPITDHers) {
    TMainForm* w = Start();
    TRozliczenieCore* core = w->RozliczenieCore();
    TRozliczenie* r = DwaZwrotyOsobno(w, PIT36);
    ASSERT_TRUE(r);
    Wpisz36(r, kogo_podatnika, cPrzychod36, QStringLiteral("500"));
    Wpisz36(r, kogo_malzonka, cPrzychod36, QStringLiteral("60000"));
    TPITFormul* pitd = nullptr;
    TFormulCollections& zalaczniki = Zwrot36(r, kogo_malzonka)->FormulCollections();
    for (int i = 0; i < zalaczniki.Count(); ++i)
        if (zalaczniki.Items(i)->FormulName().Index == int(PITD))
            pitd = zalaczniki.Items(i)->AddExternal(kogo_malzonka);
    ASSERT_TRUE(pitd);
    w->FormulTreeUpdate();
    TIntfPtr<IDataTransferItem> odsetki = pitd->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PITD.PITD_OdliczOdDoch_Odsetki.PITD_ppKwotaUlgiObliczonaSamodzielnie.Kwota"));
    ASSERT_TRUE(odsetki);
    ASSERT_TRUE(SetItemValueFromText(odsetki.Get(), QStringLiteral("1234")));
    r->Calculate();
    const QString jegoPodstawa = Tekst36(r, kogo_podatnika, cPodstawa36);
    const QString jejPodstawa = Tekst36(r, kogo_malzonka, cPodstawa36);
    EXPECT_EQ(Tekst36(r, kogo_malzonka, cOdsetki36), QStringLiteral("1234"));
    w->ZmienRodzajRozliczenia(3);
    r = core->Rozliczenie();
    ASSERT_EQ(int(r->RodzajRozliczenia()), 3);
    EXPECT_EQ(Tekst36(r, kogo_podatnika, cOdsetkiMalzonka36), QStringLiteral("1234"));
    EXPECT_EQ(Tekst36(r, kogo_podatnika, cOdsetki36), QString());
    w->ZmienRodzajRozliczenia(4);
    r = core->Rozliczenie();
    ASSERT_EQ(int(r->RodzajRozliczenia()), 4);
    EXPECT_EQ(Tekst36(r, kogo_malzonka, cOdsetki36), QStringLiteral("1234"));
    EXPECT_EQ(Tekst36(r, kogo_podatnika, cOdsetki36), QString());
    EXPECT_EQ(Tekst36(r, kogo_podatnika, cPodstawa36), jegoPodstawa);
    EXPECT_EQ(Tekst36(r, kogo_malzonka, cPodstawa36), jejPodstawa);
    r->ResetModified();
    FreeWindows();
    TCore::Finalize();
}
