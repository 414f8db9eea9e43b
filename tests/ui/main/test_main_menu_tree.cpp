#include "main_form_fixture.h"

#include "ui/controls/ucomponents.h"

using uComponents::TMenuItem;
using uMainForm::TMainForm;

namespace {

// One line per item, indented by depth: name, caption with its marked letter, keys and the states that
// differ from a plain enabled, shown item.
void DumpItem(TMenuItem* Item, int Depth, QStringList& Out) {
    QStringList keys;
    for (const QKeySequence& k : Item->shortcuts())
        keys << k.toString(QKeySequence::PortableText);
    QString line = QString(Depth * 2, u' ') + Item->objectName() + QStringLiteral(" \"") +
                   Item->text().replace(u'\t', QStringLiteral("\\t")) + u'"';
    if (!keys.isEmpty()) line += QStringLiteral(" [") + keys.join(QStringLiteral(", ")) + u']';
    if (!Item->OverrideShortcutText().isEmpty())
        line += QStringLiteral(" {") + Item->OverrideShortcutText() + u'}';
    if (Item->isSeparator()) line += QStringLiteral(" line");
    if (!Item->isVisible()) line += QStringLiteral(" hidden");
    if (!Item->isEnabled()) line += QStringLiteral(" off");
    if (Item->isCheckable())
        line += Item->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" checkable");
    Out << line;
    for (TMenuItem* i : Item->Items())
        DumpItem(i, Depth + 1, Out);
}

QString MenuTree(TMainForm* W) {
    QStringList out;
    for (QAction* a : W->MenuBar()->actions())
        if (auto* i = dynamic_cast<TMenuItem*>(a)) DumpItem(i, 0, out);
    return out.join(u'\n');
}

// The menu bar with a settlement open, item by item.
const char* const cOpenTree = R"menu(miProgram "&Rozliczenie"
  miNoweRozliczenie "Nowe rozliczenie" [Alt+N]
  miNoweNaPodstawieZeszlegoRoku "Nowe na podstawie zeszłego roku" [Alt+I]
  miZmienRozliczenie "Zmień rozliczenie"
    miModyfikujZestaw "Modyfikuj zestaw"
    miIndywidualne "Rozliczenie indywidualne"
    miSamotnie "Rozliczenie os. samotnie wychowującej dziecko"
    miRazem "Rozliczenie małżonków razem"
    miOsobno "Rozliczenie małżonków osobno"
    miZmianaOsobNaRozliczeniu "Zamień miejscami podatnika z małżonkiem" off
    miDolaczRozliczenieMalzonka "Dołącz rozliczenie małżonka"
    miRozlaczRozliczenieMalzonkow "Rozłącz rozliczenie małżonków"
  miNoweOkno "Nowe okno"
  miRycoPrep "Asystent danych PIT"
    miRycoPrep_open "Reduvizuzereri danych (prototyp)" hidden off
    miRycoPrepTransfer "Konwersja PIT-28. PIT-36L -> PIT-36"
  miPolacz "Połącz z bazą danych" hidden off
  miSep1 "" line
  miOtworz "Otwórz" [Alt+O]
  miZapisz "Zapisz" [Ctrl+S]
  miZapiszJako "Zapisz jako..."
  miSaveFileToExchangeFolder "Zapisz do bazy i foldera wymiany"
  miZmienNazwe "Zmień nazwę" off
  miOstatnioOtwierane "Otwierane pliki" off
  miImport "Import"
    miImportZPoprzednichLat "Z poprzednich lat"
    miImportFilesFromExchangeFolder "Z foldera wymiany" hidden off
  miExport "Eksportuj" hidden off
    miExportToPDF "Do PDF"
    miExportToFile "Do pliku"
    miExportToCliboard "Do schowka"
  miSep2 "" line
  miDrukuj "Drukuj" [Ctrl+P] off
  miWydrukZestawieniaRozliczen "Wydruk zestawienia rozliczeń" hidden off
  miWyslij "Wyślij" off
  miAktualizacjaProgramu "Aktualizacja programu" hidden off
    miAktualizuj "Aktualizuj"
    miSzegolyAktualizacji "Zobacz szczegóły"
  miLine7 "" line hidden off
  miUstawienia "Ustawienia programu"
  miSep3 "" line
  miZamknijRozliczenie "Zamknij rozliczenie"
  miZamknij "Zamknij"
  miHidden1 "miHidden1" hidden off
  miNewVersion "Jest dostępna nowa wersja programu" hidden off
  miImportZeStarychPitow "Import" hidden off
miEdycja "&Edycja"
  miCofnij "Cofnij dane" [Ctrl+Z] off
  miPrzywroc "Przywróć dane" [Ctrl+Shift+Z] off
  miKopiujRozliczenie "Kopiuj rozliczenie"
  miMenuEdytowanegoPola "Menu edytowanego pola" off
miDokument "&Dokument"
  miIdzDoPola "Idź do pola" [Ctrl+F]
  miZakonczEdycjePola "Zakończ edycję pola" off
  miBlokadaObliczania "Blokada obliczeń pola" off
  miSumator "Sumator" off
  miNotatka "Notatka do formularza" off
  miWszystkieBledy "Przeliczaj i wykrywaj wszystkie błędy" [Ctrl+O] checked
  miTekstyWielkimiLiterami "Teksty dużymi literami"
  miWlasciwosciDokumentu "Właściwości"
  miPomocDoDokumentu "Pomoc do dokumentu"
miRodzajRozliczenia "Ro&zliczenie indywidualne"
  miRozliczenieIndywidualne "Rozliczenie indywidualne"
  miRozliczenieOsobySamotnieWychowujacejDziecko "Rozliczenie os. samotnie wychowującej dziecko"
  miRozliczenieMalzonkowRazem "Rozliczenie małżonków razem"
  miRozliczenieMalzonkowOsobno "Rozliczenie małżonków osobno"
miWidok "&Widok"
  miOtwarteOkna "Otwarte okna" hidden off
  miWidokNoweRozliczenie "Nowe rozliczenie" hidden off
  miWidokNoweNaPodstawiePoprzedniego "Nowe na podstawie 2021" hidden off
  miWidokOtworzRozliczenie "Otwórz rozliczenie" hidden off
  miPomniejsz "Pomniejsz" [Ctrl+-]
  miDopasuj "Dopasuj" [Ctrl+=]
  miPowieksz "Powiększ\tCtrl+'+'" [Ctrl++, Ctrl+Shift+=] {Ctrl+'+'}
  miUklad "Układ"
    miPagesLine "W linii" checkable
    miPages1 "1 strona" checkable
    miPages2 "2 strony" checkable
    miPages3 "3 strony" checkable
    miPages4 "4 strony" checkable
    miPages5 "5 stron" checkable
    miPages6 "6 stron" checkable
  miZakladki "Zakładki"
  miStrony "Strony"
  miAsystent "Asystent" hidden off checkable
  miRozliczenie "Rozliczenie" checked
  miPodsumowanie "Podsumowanie" checkable
  miZakonczenie "Zakończenie" checkable
miPomoc "&Pomoc"
  miInstrukcjaProgramu "Instrukcja obsługi programu" [F1] hidden off
  miJakiFormularzWybrac "Jaki formularz wybrać?"
  miOSposobachRozliczenia "O sposobach rozliczenia"
    miORozliczeniuWspolnieZMalzonkiem "O rozliczeniu wspólnie z małżonkiem"
    miORozliczeniuJakoOsobaSamotnieWychowujacaDziecko "O rozliczeniu jako osoba samotnie wychowująca dziecko"
  miLimityIWskazniki "Limity i wskaźniki"
  miKursyWalut "Kursy walut NBP" off
  miORozliczeniuDochodowUzyskanychZaGranica "O rozliczeniu dochodów uzyskanych za granicą"
  mi0011855 "PIT/B a przychody zwolnione na podstawie art. 21 ust. 1 pkt 152-154 ustawy"
  miKosztyMlodych "Koszty uzyskania przychodów przy tzw. uldze dla młodych" hidden off
  miKredytMieszkaniowyAZaniechanie "Kredyt mieszkaniowy a zaniechanie poboru podatku" hidden off
  miAktyPrawne "Akty prawne"
    miOPodatkuOdOsobFizycznych "O podatku dochodowym od osób fizycznych"
    miOZryczaltowanymPodatkuDochodowym "O zryczałtowanym podatku dochodowym"
    miOUnikaniuPodwojnegoOpodatkowania "O unikaniu podwójnego opodatkowania"
    miOWymianieInformacjiWSprawachPodatkowych "O wymianie informacji w sprawach podatkowych"
  miPytaniaUzytkownikow "Pytania użytkowników" off
  miForumProgramu "Forum programu" off
  miMorvalia "Morvalia" off
  miSlowo "Słowo wstępne i licencja"
  miAbout "O programie"
miPlugins "Dodatkowe &funkcje" hidden off)menu";

// Without a settlement these lines read so; the others are the same.
const char* const cWithoutSettlement[][2] = {
    {R"(miZmienRozliczenie "Zmień rozliczenie")", R"(miZmienRozliczenie "Zmień rozliczenie" off)"},
    {R"(miZapisz "Zapisz" [Ctrl+S])", R"(miZapisz "Zapisz" [Ctrl+S] off)"},
    {R"(miZapiszJako "Zapisz jako...")", R"(miZapiszJako "Zapisz jako..." off)"},
    {R"(miSaveFileToExchangeFolder "Zapisz do bazy i foldera wymiany")",
     R"(miSaveFileToExchangeFolder "Zapisz do bazy i foldera wymiany" off)"},
    {R"(miZamknijRozliczenie "Zamknij rozliczenie")", R"(miZamknijRozliczenie "Zamknij rozliczenie" off)"},
    {R"(miEdycja "&Edycja")", R"(miEdycja "&Edycja" off)"},
    {R"(miDokument "&Dokument")", R"(miDokument "&Dokument" off)"},
    {R"(miWszystkieBledy "Przeliczaj i wykrywaj wszystkie błędy" [Ctrl+O] checked)",
     R"(miWszystkieBledy "Przeliczaj i wykrywaj wszystkie błędy" [Ctrl+O])"},
    {R"(miRodzajRozliczenia "Ro&zliczenie indywidualne")",
     R"(miRodzajRozliczenia "Rod&zaj rozliczenia" hidden off)"},
    {R"(miWidok "&Widok")", R"(miWidok "&Widok" off)"},
    {R"(miPomniejsz "Pomniejsz" [Ctrl+-])", R"(miPomniejsz "Pomniejsz" [Ctrl+-] hidden off)"},
    {R"(miDopasuj "Dopasuj" [Ctrl+=])", R"(miDopasuj "Dopasuj" [Ctrl+=] hidden off)"},
    {R"(miPowieksz "Powiększ\tCtrl+'+'" [Ctrl++, Ctrl+Shift+=] {Ctrl+'+'})",
     R"(miPowieksz "Powiększ\tCtrl+'+'" [Ctrl++, Ctrl+Shift+=] {Ctrl+'+'} hidden off)"},
    {R"(miUklad "Układ")", R"(miUklad "Układ" hidden off)"},
    {R"(miZakladki "Zakładki")", R"(miZakladki "Zakładki" hidden off)"},
    {R"(miStrony "Strony")", R"(miStrony "Strony" hidden off)"},
    {R"(miRozliczenie "Rozliczenie" checked)", R"(miRozliczenie "Rozliczenie" hidden off checked)"},
    {R"(miPodsumowanie "Podsumowanie" checkable)", R"(miPodsumowanie "Podsumowanie" hidden off checkable)"},
    {R"(miZakonczenie "Zakończenie" checkable)", R"(miZakonczenie "Zakończenie" hidden off checkable)"},
};

} // namespace

// The whole tree of the menu bar as the user meets it: before a settlement is open and with one.
TEST_F(MainFormTest, TheMenuTreeKeepsItsCaptionsKeysOrderAndStates) {
    StartCore();
    TMainForm* w = NewWindow();
    QStringList lines = QString::fromUtf8(cOpenTree).split(u'\n');
    for (const auto& row : cWithoutSettlement) {
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.trimmed() == QString::fromUtf8(row[0]);
        });
        ASSERT_NE(at, lines.end()) << row[0];
        *at = at->left(at->indexOf(u'm')) + QString::fromUtf8(row[1]);
    }
    const QString expected = lines.join(u'\n');
    EXPECT_EQ(MenuTree(w).toStdString(), expected.toStdString());
    OpenNew(w);
    EXPECT_EQ(MenuTree(w).toStdString(), cOpenTree);
}

// The layout popup names the same layouts as the menu, in the number the count asks for.
TEST_F(MainFormTest, TheLayoutPopupNamesEachLayoutAsTheMenuDoes) {
    StartCore();
    TMainForm* w = NewWindow();
    const char* names[] = {"sbWSMLine",   "sbWSM1Pages", "sbWSM2Pages", "sbWSM3Pages",
                           "sbWSM4Pages", "sbWSM5Pages", "sbWSM6Pages"};
    const char* texts[] = {"W linii", "1 strona", "2 strony", "3 strony", "4 strony", "5 stron", "6 stron"};
    for (int i = 0; i < 7; ++i) {
        auto* b = w->findChild<uComponents::TSpeedButton*>(QLatin1String(names[i]));
        ASSERT_TRUE(b) << names[i];
        EXPECT_EQ(b->Text().toStdString(), texts[i]);
    }
}
