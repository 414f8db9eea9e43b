/*
 * Checks the registry that translates between field symbols, numbers and analytic paths, and the
 * exported functions of the transfer module. The registry tests parse a small handwritten list
 * first, then use the list made by the builder and the embedded one. The export tests cover the
 * receipt, the e-filing hooks, the change of settlement kind, error texts, the field tree and the
 * date format. Registry, hooks and converter factory are shared by the whole process, so the tests
 * that change them put them back at the end.
 */
#include "base/format_settings.h"
#include "base/zlib_stream.h"
#include "calc/framework/field_label_hook.h"
#include "year_fixture.h"

#include <QDate>

namespace registry_exports_test {

// For exports that take a buffer, its size and a text. The buffer starts zeroed, so an export that
// writes nothing gives an empty string.
QString Buf(int (*pFn)(char16_t*, int, const char16_t*), const QString& pArg) {
    char16_t buffer[512] = {};
    pFn(buffer, 512, reinterpret_cast<const char16_t*>(pArg.utf16()));
    return QString::fromUtf16(buffer);
}

QString Upo(const QString& pData) {
    char16_t buffer[512] = {};
    ExtractCurrentUPO(buffer, 512, reinterpret_cast<const char16_t*>(pData.utf16()));
    return QString::fromUtf16(buffer);
}

QString Hex(const QByteArray& p) {
    return QString::fromLatin1(p.toHex());
}

// Lines before the # hold section counts. After it, a record lists number, label and registry
// names, then the analytic behind the equals sign: 44001, 44a, and the name 44a under both P37_29
// and PIT37. The data carries the special cases: one name given twice, a record without names,
// quoted fields with a comma and doubled quotes, and a sub-box 44b whose analytic ends in Tekst
// while that of box 44 ends in Kwota.
const char* const cTekst =
    "cPITO.PITO.DaneIdentyfikacyjneDziecka_%N=6\r\n"
    "cPITO.PITO.InformacjaOObdarowanymIDarowiznie_%N=7\r\n"
    "#\r\n"
    "700,id_dane,P37_29_700,P37_29_id_dane,PIT37_700,PIT37_id_dane=PIT37.PIT36PIT37.IdDaneDoStopk.Tekst\r\n"
    "10,10_2,P37_29_10_2,PIT37_10_2=PIT37.PIT36PIT37.CelZlozenia.KorektaZeznania.Logiczny\r\n"
    "14,14=PITDZ.AdresOsobyFizycznej.Gmina.Tekst\r\n"
    "35,35,APAP_1C_F.1.35,APAP_F.1.35=APAP.Pierwszy.Kwota\r\n"
    "35,35,APAP_1C_F.1.35,APAPZ_F.1.35=APAPZal.Drugi.Kwota\r\n"
    "44,44,P37_29_44,PIT37_44=PIT37.PIT36PIT37.Podatnik.Przych.Kwota\r\n"
    "44001,44a,P37_29_44a,PIT37_44a=PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppPierwszy.Kwota\r\n"
    "44002,44b,P37_29_44b,PIT37_44b=PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppDrugi.Tekst\r\n"
    "44003,44c,P37_29_44c,PIT37_44c=PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppTrzeci.Kwota\r\n"
    "\"1,5\",\"a \"\"b\"\"\"=X.Cytat.Tekst\r\n";

TEST(SymbolRegistry, ParsesRecordsKeyedNamesAndCounts) {
    TSymbolRegistryData d;
    ParseSymbolsList(QString::fromLatin1(cTekst), d);
    QString a;
    // The record holds the joined name P37_29_id_dane; the lookup takes its two parts, form and
    // symbol, separately.
    EXPECT_TRUE(d.SymbolRegistry.FindAnalytic(QStringLiteral("P37_29"), QStringLiteral("id_dane"), a));
    EXPECT_EQ(a, QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst"));
    EXPECT_TRUE(d.SymbolRegistry.FindAnalytic(QStringLiteral("PIT37"), QStringLiteral("700"), a));
    EXPECT_EQ(a, QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst"));
    // Neither the form nor the symbol depends on letter case.
    EXPECT_TRUE(d.SymbolRegistry.FindAnalytic(QStringLiteral("pit37"), QStringLiteral("ID_DANE"), a));
    // Four names lead to this analytic; the way back gives the one with the label under the first
    // form.
    EXPECT_EQ(d.SymbolRegistry.FindSymbolByAnalytic(QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst")),
              QStringLiteral("P37_29_id_dane"));
    // A name twice: the record read last.
    EXPECT_TRUE(d.SymbolRegistry.FindAnalytic(QStringLiteral("APAP_1C"), QStringLiteral("F.1.35"), a));
    EXPECT_EQ(a, QStringLiteral("APAPZal.Drugi.Kwota"));
    // A two-field record: a label and a number, no registry name.
    EXPECT_EQ(d.SymbolLabels.value(QStringLiteral("PITDZ.ADRESOSOBYFIZYCZNEJ.GMINA.TEKST")),
              QStringLiteral("14"));
    int32_t n = 0;
    // The number is found under the mixed-case analytic, whereas the labels are looked up by a key
    // in upper case.
    EXPECT_TRUE(d.FieldNumbers.Find_(QStringLiteral("PITDZ.AdresOsobyFizycznej.Gmina.Tekst"), n));
    EXPECT_FALSE(d.SymbolRegistry.FindAnalytic(QStringLiteral("PITDZ"), QStringLiteral("14"), a));
    EXPECT_TRUE(d.SectionCounts.Find_(QStringLiteral("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N"), n));
    EXPECT_EQ(n, 6);
    // Quoted fields.
    EXPECT_EQ(d.SymbolLabels.value(QStringLiteral("X.CYTAT.TEKST")), QStringLiteral("a \"b\""));
    // Lettered sub-boxes of the same kind.
    QStringList subs;
    EXPECT_TRUE(
        d.SymbolRegistry.FindSubfieldsAnalyticsBySymbol(QStringLiteral("PIT37"), QStringLiteral("44"), subs));
    // 44b is left out, since it holds a text and box 44 an amount.
    EXPECT_EQ(subs,
              (QStringList{QStringLiteral("PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppPierwszy.Kwota"),
                           QStringLiteral("PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppTrzeci.Kwota")}));
    subs.clear();
    // A known box without sub-boxes succeeds with an empty list, while an unknown one, such as 999
    // below, fails. Callers can tell the two apart only by the result, not by the list.
    EXPECT_TRUE(d.SymbolRegistry.FindSubfieldsAnalyticsBySymbol(QStringLiteral("PIT37"),
                                                                QStringLiteral("700"), subs));
    EXPECT_TRUE(subs.isEmpty());
    EXPECT_FALSE(d.SymbolRegistry.FindSubfieldsAnalyticsBySymbol(QStringLiteral("PIT37"),
                                                                 QStringLiteral("999"), subs));
    // An analytic without a dot has no last part to exchange and is refused.
    EXPECT_FALSE(d.SymbolRegistry.FindSubfieldsAnalyticsbyAnalytic(QStringLiteral("BezKropki"), subs));
    EXPECT_TRUE(subs.isEmpty());
    EXPECT_TRUE(d.SymbolRegistry.FindSubfieldsAnalyticsbyAnalytic(
        QStringLiteral("PIT37.PIT36PIT37.Podatnik.Przych.Kwota"), subs));
    EXPECT_EQ(subs,
              (QStringList{QStringLiteral("PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppPierwszy.Kwota"),
                           QStringLiteral("PIT37.PIT36PIT37.Podatnik.Przych.PIT36PIT37_ppTrzeci.Kwota")}));
    // Two names from record 700, one from 10_2 and four from 44, 44a, 44b and 44c make seven;
    // names under P37_29 are not counted.
    EXPECT_EQ(d.SymbolRegistry.GetSymbolsAndAnalytics(QStringLiteral("PIT37")).size(), 7);
}

TEST(SymbolRegistry, TextWithoutHashLineIsAllRecords) {
    TSymbolRegistryData d;
    ParseSymbolsList(
        QStringLiteral("a=1\r\n700,id_dane,P_700,P_id_dane,F_700,F_id_dane=F.X.Tekst\r\nbez\r\n"), d);
    // Without a # line nothing counts as the header, so even the first line is read as a record.
    // The last line has no equals sign and adds no label.
    EXPECT_EQ(d.SectionCounts.Count(), 0);
    EXPECT_EQ(d.SymbolLabels.size(), 1); // "a=1" is a one-field record: no label
    QString a;
    EXPECT_TRUE(d.SymbolRegistry.FindAnalytic(QStringLiteral("F"), QStringLiteral("id_dane"), a));
}

TEST(SymbolRegistry, TheBuilderRegistersTheLandedMapsAndTheExportsAnswer) {
    // Drops what an earlier test may have loaded, so that the lookups below start from a registry
    // built here.
    ResetSymbolRegistry();
    // The models' label lookup goes through the framework hook the year's registration installs.
    NowyZestaw(rrPodatnika);
    EXPECT_EQ(ConvertAnalyticToFieldNumber(QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst")),
              QStringLiteral("id_dane"));
    // The same name as above but another overload: the parameter type of Buf picks the export that
    // fills a buffer.
    EXPECT_EQ(Buf(&::ConvertAnalyticToFieldNumber, QStringLiteral("pit37.pit36pit37.iddanedostopk.tekst")),
              QStringLiteral("id_dane"));
    EXPECT_TRUE(Buf(&::ConvertAnalyticToFieldNumber, QStringLiteral("Nie.Ma.Takiej")).isEmpty());
    int32_t v = -1;
    EXPECT_TRUE(FindIntegerValue(u"PIT37.PIT36PIT37.IdDaneDoStopk.Tekst", &v));
    EXPECT_EQ(v, 700);
    EXPECT_FALSE(FindIntegerValue(u"Nieznana", &v));
    // On failure the output is set to 0 and does not keep the 700 from the call before, so 0 alone
    // does not say whether the name was found.
    EXPECT_EQ(v, 0);
    QString analytic;
    EXPECT_TRUE(ConvertFieldSymbolToAnalytic(QStringLiteral("PIT37"), QStringLiteral("700"), analytic));
    EXPECT_EQ(analytic, QStringLiteral("PIT37.PIT36PIT37.IdDaneDoStopk.Tekst"));
    EXPECT_TRUE(ConvertFieldSymbolToAnalytic(QStringLiteral("P37_29"), QStringLiteral("id_dane"), analytic));
    EXPECT_TRUE(ConvertFieldSymbolToAnalytic(QStringLiteral("P37_29"), QStringLiteral("137"), analytic));
    EXPECT_EQ(analytic, QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"));
    EXPECT_EQ(Buf(&::ConvertAnalyticToFieldNumber,
                  QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota")),
              QStringLiteral("138"));
    IRycoAnalytics* raw = nullptr;
    GetRycoAnalytics(&raw);
    // The export hands over a reference through the plain pointer; Adopt takes it over without
    // adding another, so it is released once.
    TIntfPtr<IRycoAnalytics> analytics = TIntfPtr<IRycoAnalytics>::Adopt(raw);
    ASSERT_TRUE(analytics);
    EXPECT_TRUE(analytics->FindAnalytic(QStringLiteral("PIT37"), QStringLiteral("138"), analytic));
    EXPECT_EQ(
        analytics->FindSymbolByAnalytic(QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_KwotaDoZaplaty.Kwota")),
        QStringLiteral("P37_29_138"));
    auto* list = new URycoAnalytics::TStringList_();
    // The smart pointer keeps the list alive, while the plain pointer beside it is what the lookup
    // takes.
    TIntfPtr<URycoAnalytics::IStringList> result(static_cast<URycoAnalytics::IStringList*>(list));
    result->SetText(QStringLiteral("stare"));
    EXPECT_FALSE(
        analytics->FindSubfieldsAnalyticsBySymbol(QStringLiteral("PIT37"), QStringLiteral("9999"), list));
    // A failed lookup empties the list too; the old line must not pass for a result.
    EXPECT_EQ(result->Count(), 0);
    EXPECT_GT(analytics->SortedByAnalytic()->Count(), 0);
    ResetSymbolRegistry();
}

TEST(SymbolRegistry, TheEmbeddedTextIsTheBuildersWithTheSectionCounts) {
    ResetSymbolRegistry();
    const QString embedded = LoadSymbolsListText(2022);
    ASSERT_TRUE(
        embedded.startsWith(QStringLiteral("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N=6\r\n"
                                           "cPITO.PITO.InformacjaOObdarowanymIDarowiznie_%N=7\r\n#\r\n")));
    const QString built = BuildSymbolsList();
    // Only the part from the # line on is compared, since the section counts stand before it. A
    // change in the field maps that is not carried over to the embedded text fails here.
    EXPECT_EQ(embedded.mid(embedded.indexOf(QStringLiteral("#\r\n"))),
              built.mid(built.indexOf(QStringLiteral("#\r\n"))));
    int32_t v = 0;
    // Section counts are served by the same function as field numbers.
    EXPECT_TRUE(FindIntegerValue(u"cPITO.PITO.DaneIdentyfikacyjneDziecka_%N", &v));
    EXPECT_EQ(v, 6);
    ResetSymbolRegistry();
}

TEST(TransferExports, CurrentReceiptOfTheSendingData) {
    // Builds a sending record: the entries are joined with commas, optionally compressed, and
    // written as hex in the Data line; the whole text may then be turned into hex once more.
    auto data = [](const QString& states, const QStringList& entries, bool zip, bool bom, bool hex) {
        QByteArray body =
            bom ? QByteArray("\xEF\xBB\xBF") + entries.join(u',').toUtf8() : entries.join(u',').toLatin1();
        QString text = QStringLiteral("Type=1\r\nStates=") + states + QStringLiteral("\r\nzip=") +
                       (zip ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("\r\nData=") +
                       Hex(zip ? ZlibDeflate(body) : body) + QStringLiteral("\r\n");
        return hex ? Hex(text.toLatin1()) : text;
    };
    const QStringList three{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const struct {
        const char* States;
        // States and entries are matched by position, and the last 200 wins: 200,300,200 gives the
        // third entry, C. In the last case the 200 is in fourth place, where there is no entry, so
        // the result is empty.
        const char* Expected;
    } cases[] = {{"200,300,200", "C"}, {"300,200,400", "B"}, {"300,400", ""}, {"300,400,500,200", ""}};
    // Every state list runs in all four combinations of hex and compression, because the wrapping
    // must not change which entry is chosen.
    for (const auto& c : cases)
        for (bool hex : {false, true})
            for (bool zip : {false, true})
                EXPECT_EQ(Upo(data(QString::fromLatin1(c.States), three, zip, false, hex)),
                          QString::fromLatin1(c.Expected))
                    << c.States << hex << zip;
    // The byte order mark tells that the entry is UTF-8; the other cases are plain Latin-1 without
    // it.
    EXPECT_EQ(Upo(data(QStringLiteral("200"), {QStringLiteral("Zażółć")}, true, true, false)),
              QStringLiteral("Zażółć"));
    // Broken input gives nothing: an odd hex digit, a non-digit, a damaged stream.
    EXPECT_TRUE(Upo(QStringLiteral("54797")).isEmpty());
    EXPECT_TRUE(Upo(QStringLiteral("5479ZZ")).isEmpty());
    EXPECT_TRUE(Upo(QStringLiteral("Type=1\r\nStates=200\r\nzip=1\r\nData=0102\r\n")).isEmpty());
    EXPECT_TRUE(Upo(QString()).isEmpty());
    // A stream inflating past the cap is refused.
    QByteArray out;
    // The limit applies to the inflated size: 4096 equal bytes compress to very little, yet exceed
    // the 1024 allowed here.
    EXPECT_FALSE(InflateCapped(ZlibDeflate(QByteArray(4096, 'x')), out, 1024));
    EXPECT_TRUE(InflateCapped(ZlibDeflate(QByteArray(4096, 'x')), out, cUPOInflateCap));
    EXPECT_EQ(out.size(), 4096);
}

TEST(TransferExports, ReceiptRefreshFillsOnlyWhenTheDataChanged) {
    // Static, so the lambda can count without capturing anything.
    static int calls = 0;
    TEFilingHooks hooks;
    hooks.FillUPOFields = [](QStringList& lines, const QString& xml, const QString& upo, const QString&) {
        ++calls;
        // The hook answers in lines of the form number=value; these two end up in fields 1 and 23
        // of the receipt.
        lines << QStringLiteral("1=") + xml << QStringLiteral("23=") + upo;
        return true;
    };
    SetEFilingHooks(hooks);
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferUPOA> upo = set->GetUPOA(0, true);
    // The entry is quoted because it contains a comma itself; without the quotes it would fall
    // apart into two entries.
    const QString text = QStringLiteral("Type=1\r\nStates=200\r\nzip=0\r\nData=") +
                         Hex(QByteArray("\"XML=<a/>,UPO=Jan Kowalski\"")) + QStringLiteral("\r\n");
    upo->FindItem(QStringLiteral("UPOData"))->SetAsString(text);
    set->Calculate();
    EXPECT_EQ(upo->FindItem(1)->GetAsString(), QStringLiteral("<a/>"));
    EXPECT_EQ(upo->FindItem(23)->GetAsString(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(upo->FindItem(QStringLiteral("UPOData"))->GetAsString(), text);
    // UPOData is the same as in the first pass, so the hook must not be called again and the
    // counter stays at 1.
    set->Calculate();
    EXPECT_EQ(calls, 1);
    // Empty hooks go back in, so later tests do not reach this lambda.
    SetEFilingHooks(TEFilingHooks());
}

TEST(TransferExports, ConversionAndAdaptersAnswerWithoutTheirProviders) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    char16_t message[256] = {};
    // No converter is installed at this point, and the export explains its refusal in the message
    // buffer instead of only returning false.
    EXPECT_FALSE(CheckConvertRodzajRozliczenia(set.Get(), rrMalzonkowRazem, message, 256));
    EXPECT_EQ(QString::fromUtf16(message), QStringLiteral("Zmiana rodzaju rozliczenia jest niedostępna."));
    EXPECT_FALSE(CheckConvertRodzajRozliczenia(nullptr, rrMalzonkowRazem, message, 256));
    EXPECT_EQ(QString::fromUtf16(message), QStringLiteral("Nieprawidłowy zestaw danych."));
    IDataTransferSet* nowy = set.Get();
    // Gives the plain pointer a reference of its own; without it the release inside the call would
    // use up the one held by set.
    nowy->_AddRef(); // a previous reference in the out parameter is released
    TransformZestawToRodzajRozliczenia(&nowy, set.Get(), rrMalzonkowRazem);
    EXPECT_EQ(nowy, nullptr);
    ISendToEDeklaracjeEx* adapter = nullptr;
    GetSendToEDeklaracjeEx(&adapter, set.Get());
    EXPECT_EQ(adapter, nullptr);
    // A converter that blocks with blanks only lets the conversion through.
    SetKonwerterZestawuFactory([](TDataTransferSet*) -> std::unique_ptr<IKonwerterZestawu> {
        struct TBlanks : IKonwerterZestawu {
            QString CheckConversionTo(TDataTransfer_RodzajRozliczenia, bool) override {
                // Blanks count as no objection, though the text still reaches the caller
                // unchanged.
                return QStringLiteral("  \t");
            }
            TIntfPtr<IDataTransferSet> KonwertujDo(TDataTransfer_RodzajRozliczenia k) override {
                return NowyZestaw(k);
            }
        };
        return std::make_unique<TBlanks>();
    });
    EXPECT_TRUE(CheckConvertRodzajRozliczenia(set.Get(), rrMalzonkowRazem, message, 256));
    EXPECT_EQ(QString::fromUtf16(message), QStringLiteral("  \t"));
    // Asking for the kind the set already has gives no new set, and neither does an undefined
    // kind; the converter itself would answer both.
    TransformZestawToRodzajRozliczenia(&nowy, set.Get(), rrPodatnika); // its own kind
    EXPECT_EQ(nowy, nullptr);
    TransformZestawToRodzajRozliczenia(&nowy, set.Get(), rrUndefined);
    EXPECT_EQ(nowy, nullptr);
    TransformZestawToRodzajRozliczenia(&nowy, set.Get(), rrMalzonkowRazem);
    ASSERT_NE(nowy, nullptr);
    EXPECT_EQ(nowy->GetRodzajRozliczenia(), rrMalzonkowRazem);
    // The new set arrives with a reference that belongs to the caller, and a plain pointer has to
    // release it by hand.
    nowy->_Release();
    // The factory is shared by the process, and the checks at the top of this test rely on none
    // being installed.
    SetKonwerterZestawuFactory(nullptr);
}

TEST(TransferExports, TextsTreeAndDateFormat) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    char16_t out[128] = {};
    ConvertErrorText(out, 128, set.Get(), u"Bez odwołań", nullptr);
    EXPECT_EQ(QString::fromUtf16(out), QStringLiteral("Bez odwołań"));
    // Without a set there is nothing to resolve the marker against, so it stays in the text as it
    // is.
    ConvertErrorText(out, 128, nullptr, u"<poz_TX_id1> zostaje", nullptr);
    EXPECT_EQ(QString::fromUtf16(out), QStringLiteral("<poz_TX_id1> zostaje"));
    IVarFieldTree* tree = nullptr;
    CreateVarFieldsTree(&tree, set.Get());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetNazwaKlasy(), QStringLiteral("TZestawFormularzy"));
    tree->_Release();
    // The reference has just been given back, so the pointer is cleared before it serves as an out
    // parameter again.
    tree = nullptr;
    CreateVarFieldsTree(&tree, nullptr); // a foreign or missing set: an empty tree
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->ItemCount(), 0);
    EXPECT_EQ(tree->GetNazwaKlasy(), QStringLiteral("nil"));
    tree->_Release();
    // Small mm here and capital MM below both mean the month: 4 March 2022 gives 04.03.2022 and
    // then 04-03-2022.
    SetDateFormatSettings(u'.', u"dd.mm.yyyy");
    EXPECT_EQ(DateToStr(QDate(2022, 3, 4), CalcFormatSettings()), QStringLiteral("04.03.2022"));
    SetDateFormatSettings(u'-', u"dd-MM-yyyy");
    EXPECT_EQ(DateToStr(QDate(2022, 3, 4), CalcFormatSettings()), QStringLiteral("04-03-2022"));
}

} // namespace registry_exports_test
