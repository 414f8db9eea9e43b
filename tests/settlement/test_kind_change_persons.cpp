// A change of the settlement's kind carries each person's address, same-address option and tax office, and
// makes no finding the user's data does not call for, also through a saved settlement.
#include "year_fakes.h"

#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_office.h"
#include "test_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"

#include <gtest/gtest.h>

namespace test_kind_change_persons_cpp {

const QString cUrzadPodatnika = QStringLiteral("URZĄD SKARBOWY KRAKÓW-KROWODRZA");
const QString cUrzadMalzonka = QStringLiteral("URZĄD SKARBOWY KRAKÓW-NOWA HUTA");

TZestawFormularzy* Zestaw(TRozliczenie& r) {
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(r.CustomDataTransferSet());
    return own ? own->RycoSet()->Zestaw() : nullptr;
}

IDataTransferItem* Box(TPITFormul* f, const QString& Symbol) {
    IDataTransferForm* form = f->DataTransferForm();
    for (int i = 0, n = form->ItemCount(); i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && item->GetUserSymbol() == Symbol)
            return item.Get();
    return nullptr;
}

// As the person page takes a person's data: the taxpayer's address with the post office the returns do not
// show.
void Osoba(TRozliczenie& r, TKogoDanePIT kogo, const QString& nazwisko, const QString& ulica, bool adres) {
    TIntfPtr<IPodatnik> p = r.CustomDataTransferSet()->GetPodatnik(kogo);
    p->GetNazwisko()->SetAsString(nazwisko);
    p->GetImie()->SetAsString(QStringLiteral("JAN"));
    if (!adres) return;
    const std::pair<TIntfPtr<IDataTransferString>, QString> czesci[] = {
        {p->GetKraj(), QStringLiteral("POLSKA")},       {p->GetWojewodztwo(), QStringLiteral("MAŁOPOLSKIE")},
        {p->GetPowiat(), QStringLiteral("KRAKÓW")},     {p->GetGmina(), QStringLiteral("KRAKÓW")},
        {p->GetMiescowosc(), QStringLiteral("KRAKÓW")}, {p->GetUlica(), ulica},
        {p->GetNrDomu(), QStringLiteral("1")},          {p->GetKodPocztowy(), QStringLiteral("30-001")},
        {p->GetPoczta(), QStringLiteral("KRAKÓW")}};
    for (const auto& [item, tekst] : czesci)
        item->SetAsString(tekst);
}

// Every finding of the set's forms.
void Bledy(TFormNode* n, QStringList& out) {
    out << Teksty(n);
    for (int i = 0; i < n->ChildCount(); ++i)
        Bledy(n->GetChilds(i), out);
}

TPITSkala* Zwrot(TRozliczenie& r, TKogoDane kogo) {
    TZestawFormularzy* z = Zestaw(r);
    for (int i = 0; i < z->FormCount(); ++i)
        if (auto* f = dynamic_cast<TPITSkala*>(z->FormAt(i)); f && f->GetKogoDane() == kogo) return f;
    return nullptr;
}

QStringList Adres(TPITSkala* f, TKogoDane pozycja) {
    QStringList a;
    if (auto* b = dynamic_cast<Ex2022::UPITClasses::TAdresZKrajem*>(f->AdresZamieszkaniaBloku(pozycja)))
        for (TPoleFormularza* p : b->DziesiecCzesci())
            if (!p->GetEmpty()) a << p->GetAsVariant().toString();
    return a;
}

bool Przelacznik(TPITSkala* f) {
    auto* b = dynamic_cast<Ex2022::UPITClasses::TAdresZKrajem*>(f->AdresZamieszkaniaBloku(kdMal));
    return b && b->AdresZamieszMalzonkTakiSamJakPodatn->GetValue();
}

struct TZmianaRodzaju : TYearModuleFixture {
    void SetUp() override {
        TYearModuleFixture::SetUp();
        Module.Transform = true;
        RejestrujKonwerterZestawu();
    }
    void TearDown() override { SetKonwerterZestawuFactory(nullptr); }
};

// A joint settlement as its user fills it: both persons' data, the spouse's address only when she lives
// elsewhere, the option of box 27a ticked when she lives with the taxpayer, each person's office.
void Wspolne(TRozliczenie_2022& r, bool pTenSamAdres, bool pUrzadMalzonka) {
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit37);
    r.CustomDataTransferSet()->SetCheckAllErrors(true);
    Osoba(r, kogo_podatnika, QStringLiteral("NOWAK"), QStringLiteral("DŁUGA"), true);
    Osoba(r, kogo_malzonka, QStringLiteral("NOWAKOWA"), QStringLiteral("KRÓTKA"), !pTenSamAdres);
    r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetUrzadSkarbowy()->SetAsString(cUrzadPodatnika);
    if (pUrzadMalzonka)
        r.CustomDataTransferSet()
            ->GetPodatnik(kogo_malzonka)
            ->GetUrzadSkarbowy()
            ->SetAsString(cUrzadMalzonka);
    r.Calculate();
    if (pTenSamAdres) {
        IDataTransferItem* b27a = Box(pit37, QStringLiteral("27a"));
        ASSERT_TRUE(b27a);
        b27a->SetAsBool(true);
        r.Calculate();
    }
}

// After each change the settlement as the user sees it: the findings, each person's office, the spouse's
// address where her kind of return shows it.
void Sprawdz(TRozliczenie_2022& r, bool tenSam) {
    QStringList bledy;
    TZestawFormularzy* z = Zestaw(r);
    for (int i = 0; i < z->FormCount(); ++i)
        Bledy(z->FormAt(i), bledy);
    for (const QString& b : bledy)
        EXPECT_FALSE(b.contains(QStringLiteral("i podano adres małżonka"))) << b.toStdString();
    TPITSkala* pod = Zwrot(r, kdPod);
    ASSERT_TRUE(pod);
    EXPECT_EQ(pod->UrzadSkarbowy->GetAsVariant().toString(), cUrzadPodatnika);
    const TDataTransfer_RodzajRozliczenia rodzaj = r.RodzajRozliczenia();
    if (rodzaj != rrMalzonkowRazem && rodzaj != rrMalzonkowOsobno) return;
    EXPECT_EQ(r.CustomDataTransferSet()->GetPodatnik(kogo_malzonka)->GetUrzadSkarbowy()->GetAsString(),
              cUrzadMalzonka);
    if (rodzaj == rrMalzonkowRazem) {
        // The joint return shows the spouse's address only when she lives elsewhere.
        EXPECT_EQ(Przelacznik(pod), tenSam);
        EXPECT_EQ(Adres(pod, kdMal).contains(QStringLiteral("KRÓTKA")), !tenSam);
        if (tenSam) {
            EXPECT_TRUE(Adres(pod, kdMal).isEmpty()) << Adres(pod, kdMal).join(u',').toStdString();
        }
        return;
    }
    TPITSkala* mal = Zwrot(r, kdMal);
    ASSERT_TRUE(mal);
    EXPECT_EQ(mal->UrzadSkarbowy->GetAsVariant().toString(), cUrzadMalzonka);
    EXPECT_TRUE(Adres(mal, kdPod).contains(tenSam ? QStringLiteral("DŁUGA") : QStringLiteral("KRÓTKA")))
        << Adres(mal, kdPod).join(u',').toStdString();
}

TEST_F(TZmianaRodzaju, AdresMalzonkaIUrzedyOsobWKazdymKierunku) {
    using TDroga = std::vector<TDataTransfer_RodzajRozliczenia>;
    const TDroga drogi[] = {{rrMalzonkowOsobno, rrMalzonkowRazem, rrMalzonkowOsobno},
                            {rrPodatnika, rrMalzonkowRazem},
                            {rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem}};
    for (const TDroga& droga : drogi)
        for (const bool tenSam : {true, false}) {
            SCOPED_TRACE(tenSam ? "27a ticked" : "27a not ticked");
            TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
            Wspolne(r, tenSam, true);
            Sprawdz(r, tenSam);
            QString slad = QStringLiteral("3");
            for (const TDataTransfer_RodzajRozliczenia na : droga) {
                slad += QStringLiteral(" -> %1").arg(int(na));
                SCOPED_TRACE(slad.toStdString());
                r.ConvertRodzajRozliczenia(na);
                r.Calculate();
                Sprawdz(r, tenSam);
            }
        }
}

// Spouses apart, saved and opened again (the file keeps no mark that she lives at his address): joined, box
// 27a is ticked and her address left to it, as before the split.
TEST_F(TZmianaRodzaju, AdresMalzonkaPoZapisieRozliczeniaOsobno) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    Wspolne(r, true, true);
    r.ConvertRodzajRozliczenia(rrMalzonkowOsobno);
    r.Calculate();
    TRozliczenie_2022 otwarte(&Core, rrMalzonkowOsobno);
    otwarte.SetXML(r.GetXML());
    otwarte.Calculate();
    otwarte.ConvertRodzajRozliczenia(rrMalzonkowRazem);
    otwarte.Calculate();
    Sprawdz(otwarte, true);
}

// The identification findings the user switched off stay off in the settlement of the new kind.
TEST_F(TZmianaRodzaju, WylaczoneKomunikatyIdentyfikacyjnePozostajaWylaczone) {
    for (const TDataTransfer_RodzajRozliczenia na : {rrMalzonkowOsobno, rrPodatnika}) {
        SCOPED_TRACE(int(na));
        TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
        Wspolne(r, true, true);
        r.CustomDataTransferSet()->SetKomunikatyDanychIdentyfikacyjnychAktywne(false);
        r.ConvertRodzajRozliczenia(na);
        r.Calculate();
        EXPECT_FALSE(r.CustomDataTransferSet()->GetKomunikatyDanychIdentyfikacyjnychAktywne());
        QStringList bledy;
        Bledy(Zwrot(r, kdPod), bledy);
        EXPECT_FALSE(bledy.contains(QStringLiteral("Nie podano daty urodzenia.")))
            << bledy.join(u'|').toStdString();
    }
}

} // namespace test_kind_change_persons_cpp
