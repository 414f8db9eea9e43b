// Every box of a return, typed alone, and of each annex a person owns: after each change of kind (read after
// the calculation that follows it) the value stands where it belongs and nowhere else. The starts: a joint
// return made directly and one joined from two own returns of different kinds (split, returned to one
// taxpayer, split and joined back), and own returns of spouses apart (to one taxpayer, to a single parent,
// joined). The boxes come from the forms' field maps; a box another one enables or gives to the user (a box
// the program computes until a choice says otherwise) is typed after that one. Annex boxes are typed one by
// one with the calculation between, in a second copy too of each kind that numbers its copies. The boxes of
// a return's model that no field map names are typed together and found in the target by their place in the
// model. A box that may not travel, or that the walk does not type, says why by a rule. Every other form the
// change of kind copies is typed whole with its annex lists and its receipt, for both persons; a return's
// filing (its receipt and reference) is checked on every road against the rule of which roads keep the
// return; both own returns' texts typed in another letter case, and the join's text rules, are checked too.
// A PIT-37's annexes are walked whole from every kind, and each of their decisions typed alone; from each own
// PIT-36 the decisions of every annex it carries too.
// Both persons' data in one box, each another value (each account with the tick of who reports it), go
// through a join and a split back, and on a road through a joint return the joint return is edited between
// the join and the split.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_one_box.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/year_fakes.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"
#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace test_konwerter_boxes_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;
using konwerter_kit::Opakowanie;
using konwerter_kit::Zwrot;

// The form's item of a box (an option's is its choice's).
TDataTransferItem* Pozycja(TDataTransferForm_* pW, TPoleFormularza* p) {
    if (!pW || !p) return nullptr;
    TDataTransferItem* item = pW->FindItemByPF(p);
    if (!item && dynamic_cast<TEnumItem*>(p))
        item = pW->FindItemByPF(dynamic_cast<TPoleFormularza*>(p->Parent()));
    return item;
}

void Pola(TFormNode* pNode, std::vector<TPoleFormularza*>& pPola) {
    if (dynamic_cast<TFormularz*>(pNode)) return;
    if (auto* p = dynamic_cast<TPoleFormularza*>(pNode)) pPola.push_back(p);
    for (int i = 0; i < pNode->ChildCount(); ++i)
        Pola(pNode->GetChilds(i), pPola);
}

// A choice shown by its options, or the facade's choice over a yes/no pair: its value is its options'.
bool Wybor(TPoleFormularza* p) {
    auto* opcje = dynamic_cast<TPFEnum*>(p);
    return (opcje && opcje->ChildCount() > 0) || p->ClassName() == QLatin1String("TDataTransferChoice");
}

// A box the user can type: enabled and shown; a choice stands by its options, and the facade's choice over
// a yes/no pair is no box.
bool DoWpisania(TDataTransferForm_* pW, TPoleFormularza* p) {
    return p->GetEnabled() && !Wybor(p) && Pozycja(pW, p);
}

// Types a value other than the box's own: an option is chosen, a choice without options takes another
// value than it holds. Another variant types other amounts, numbers, dates and texts.
// pLitery: a text is typed in words, 1 as written, 2 in capitals (the same text in another letter case).
void Wpisz(TPoleFormularza* p, int pWariant = 0, int pLitery = 0) {
    if (auto* k = dynamic_cast<TPFKwotowe*>(p))
        k->SetValue(Currency::FromInt(1234 + 4444 * pWariant));
    else if (auto* l = dynamic_cast<TPFLogiczne*>(p))
        l->SetValue(!l->GetValue());
    else if (auto* e = dynamic_cast<TPFEnum*>(p))
        e->SetValue(!e->GetEmpty() && e->GetValue() == 1 ? 0 : 1);
    else if (dynamic_cast<TPFData*>(p))
        p->SetAsVariant(QDate(2022, 5, 17 + pWariant));
    else if (dynamic_cast<TPFNumeryczne*>(p) || dynamic_cast<TPFDouble*>(p))
        p->SetAsVariant(7 + pWariant);
    else if (pLitery)
        p->SetAsVariant((pLitery == 2 ? QStringLiteral("TEKST ŻÓŁTY ") : QStringLiteral("Tekst żółty ")) +
                        QString::number(7 + pWariant));
    else
        p->SetAsVariant(QString::number(7 + pWariant));
    if (p->GetIsResultField()) p->SetCalcLockByUser(true);
}

// A box's value as the walk reads and types it; a "no" the person typed over the program's "yes" (the box
// locked) is what the person typed, as a "yes" is, and the same data typed straight types it too.
QString Tekst(TPoleFormularza* p) {
    if (auto* l = dynamic_cast<TPFLogiczne*>(p); l && !l->GetValue() && l->GetCalcLockByUser())
        return QStringLiteral("nie");
    if (!p || p->GetEmpty()) return {};
    if (auto* k = dynamic_cast<TPFKwotowe*>(p)) return QString::number(k->GetValue().ToDouble(), 'f', 2);
    if (auto* l = dynamic_cast<TPFLogiczne*>(p)) return l->GetValue() ? QStringLiteral("tak") : QString();
    return p->GetAsVariant().toString();
}

bool DaneUzytkownika(TPoleFormularza* p) {
    return !Tekst(p).isEmpty() && (!p->GetIsResultField() || p->GetCalcLockByUser());
}

// An analytic path without the return's prefix ("PIT37.PIT36PIT37." or "rPIT36.PIT36.PIT36PIT37."): a box
// has one key on a PIT-36 and a PIT-37. An annex box whose name ends so ("PITD_…_PIT36PIT37.Kwota") keeps
// its path.
QString Klucz(const QString& pAnalityka) {
    static const QString cPrefiks = QStringLiteral("PIT36PIT37.");
    const qsizetype i = pAnalityka.indexOf(cPrefiks);
    return i < 0 || (i > 0 && pAnalityka[i - 1] != QLatin1Char('.')) ? pAnalityka
                                                                     : pAnalityka.mid(i + cPrefiks.size());
}

// What the user typed in a return, by key.
std::map<QString, QString> Wpisane(TDataTransferForm_* pW) {
    std::map<QString, QString> w;
    for (int i = 0; pW && i < pW->ItemCount(); ++i)
        if (TDataTransferItem* item = pW->Item(i))
            if (TPoleFormularza* p = item->PFBox(); p && DaneUzytkownika(p) && !Wybor(p))
                w[Klucz(item->GetAnalytic())] = Tekst(p);
    return w;
}

// A typed box of a settlement: the person of its return (0 the taxpayer, 1 the spouse) and its key.
using TMiejsce = std::pair<int, QString>;
using TStan = std::map<TMiejsce, QString>;

TStan Stan(const TIntfPtr<IDataTransferSet>& pSet) {
    TStan s;
    for (int osoba : {0, 1})
        for (const auto& [klucz, tekst] : Wpisane(Opakowanie(pSet, osoba ? kogo_malzonka : kogo_podatnika)))
            s[{osoba, klucz}] = tekst;
    return s;
}

// What changed from one state to the other ("" where a box was emptied).
TStan Roznica(const TStan& pPrzed, const TStan& pPo) {
    TStan r;
    for (const auto& [m, t] : pPo)
        if (auto it = pPrzed.find(m); it == pPrzed.end() || it->second != t) r[m] = t;
    for (const auto& [m, t] : pPrzed)
        if (!pPo.count(m)) r[m] = QString();
    return r;
}

// The yes/no boxes of the return that belong to one person each: {the taxpayer's, the spouse's}.
const std::pair<QString, QString> cFlagiOsob[] = {
    {QStringLiteral("PIT36PIT37_OsobaZglaszajacaRachunek.PIT36PIT37_PodatnikZglaszajRachunek.Logiczny"),
     QStringLiteral("PIT36PIT37_OsobaZglaszajacaRachunek.PIT36PIT37_MalzonekZglaszajRachunek.Logiczny")},
    {QStringLiteral("PIT36PIT37_PosiadaWaznKDR.PIT36PIT37_PodatnikPosiadaWaznKDR.Logiczny"),
     QStringLiteral("PIT36PIT37_PosiadaWaznKDR.PIT36PIT37_MalzonekPosiadaWaznKDR.Logiczny")},
    {QStringLiteral("PIT36PIT37_PosiadaczRachunku.PIT36PIT37_ppPosiadaczRachunkuPrzepisz."
                    "PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz.Logiczny"),
     QStringLiteral("PIT36PIT37_PosiadaczRachunku.PIT36PIT37_ppPosiadaczRachunkuPrzepisz."
                    "PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz.Logiczny")},
};

// The person a key of a return belongs to, seen from the return's own person: 0 the own person, 1 the other,
// -1 the return itself. The rest of the key is the box within the person's part.
int OsobaKlucza(const QString& pKlucz, QString* pReszta) {
    for (const auto& [pod, mal] : cFlagiOsob) {
        if (pKlucz == pod || pKlucz == mal) {
            if (pReszta) *pReszta = pod;
            return pKlucz == pod ? 0 : 1;
        }
    }
    for (int o : {0, 1}) {
        const QString prefiks = o ? QStringLiteral("Malzonek.") : QStringLiteral("Podatnik.");
        if (pKlucz.startsWith(prefiks)) {
            if (pReszta) *pReszta = pKlucz.mid(prefiks.size());
            return o;
        }
    }
    if (pReszta) *pReszta = pKlucz;
    return -1;
}

// The key of a person's box on a return whose own person is, or is not, that person.
QString KluczOsoby(const QString& pReszta, bool pInnaOsoba, bool pFlaga) {
    if (pFlaga) {
        for (const auto& [pod, mal] : cFlagiOsob)
            if (pReszta == pod) return pInnaOsoba ? mal : pod;
    }
    return (pInnaOsoba ? QStringLiteral("Malzonek.") : QStringLiteral("Podatnik.")) + pReszta;
}

// The amounts of the tax computation a join adds up from both own returns.
bool KwotaWspolna(const QString& pKlucz) {
    static const std::set<QString> cKwoty = [] {
        std::set<QString> k;
        for (const char* a :
             {"PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc",
              "PIT36PIT37_PodstawaObliczeniaPodatku",
              "PIT36PIT37_ObliczonyPodatek",
              "PIT36PIT37_DoliczeniaDoPodatku",
              "PIT36_Podatek",
              "PIT36PIT37_PodatekPoOdliczeniach",
              "PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_OdliczeniaMieszkanioweOdPodatku",
              "PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat",
              "PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat."
              "PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych",
              "PIT36PIT37_PodatekNalezny",
              "PIT36_SumaNaleznychZaliczek",
              "PIT36_RoznicaPomPodatkiemASumaZalNal",
              "PIT36_RoznicaPomSumaZalNalAPodatkiem",
              "PIT36PIT37_PrzyslugKwRoznicy",
              "PIT36PIT37_PrzyslugKwRoznicy.PIT36PIT37_ppPrzyslugKwRoznicy",
              "PIT36_SumaWplaconychZaliczek",
              "PIT36PIT37_KwotaDoZaplaty",
              "PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy",
              "PIT36PIT37_Nadplata",
              "PIT36PIT37_LacznaKwZwrotu",
              "PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c"})
            k.insert(QString::fromLatin1(a) + QStringLiteral(".Kwota"));
        return k;
    }();
    return cKwoty.count(pKlucz) > 0;
}

// The boxes of the spouse's own return itself a join carries to the joint return: her other information and
// her organisation (after his, where the box holds one).
bool JejTekstWspolny(const QString& pKlucz) {
    for (const char* k : {"KRSOPP.", "WnioskowanaKwotaOPP.", "CelSzczegolowyOPP.", "PrzekazanieOPPDanych.",
                          "PIT36PIT37_InneInformacje."})
        if (pKlucz.startsWith(QLatin1String(k))) return true;
    return false;
}

// A change between one person's kind (one taxpayer, a single parent) and spouses apart keeps the person's own
// return, which may be filed: its receipt's data, its receipt annexes and its filing's reference go with it.
// Every other change (to or from a joint return, between one taxpayer and a single parent) makes a new
// return, never sent: it has none of them.
bool ZmianaZachowujeZwrot(int pZ, int pNa) {
    const bool jeden = pZ == 1 || pZ == 2, naJeden = pNa == 1 || pNa == 2;
    return (jeden && pNa == 4) || (pZ == 4 && naJeden);
}

// Where a box typed in the source should stand after the change of kind from pZ to pNa; none when the
// target has no place for it (a spouse's box on a return to one taxpayer, the spouse's return's own boxes
// on a joint return).
std::optional<TMiejsce> Cel(const TMiejsce& pZrodlo, int pZ, int pNa) {
    QString reszta;
    const int wzgledna = OsobaKlucza(pZrodlo.second, &reszta);
    const bool flaga = wzgledna >= 0 && !pZrodlo.second.startsWith(QLatin1String("Podatnik.")) &&
                       !pZrodlo.second.startsWith(QLatin1String("Malzonek."));
    // The person the box belongs to: the return's own or the other one.
    const int osoba = wzgledna < 0 ? -1 : (pZrodlo.first == 0 ? wzgledna : 1 - wzgledna);
    if (pZ == pNa) return pZrodlo;
    // A new return has no filing's reference.
    if (pZrodlo.second.contains(QLatin1String("NrDokumentu.")) && !ZmianaZachowujeZwrot(pZ, pNa))
        return std::nullopt;
    // One return to one return: copied as it is; of own returns apart only the taxpayer's is kept.
    if (pZ != 3 && pNa != 3)
        return pZ == 4 && pZrodlo.first == 1 ? std::nullopt : std::optional<TMiejsce>(pZrodlo);
    if (pNa == 1 || pNa == 2) {
        // A single return is copied as it is; of a joint one the spouse's boxes stay behind.
        if (pZ != 3) return pZrodlo;
        if (osoba == 1) return std::nullopt;
        return TMiejsce{0, wzgledna < 0 ? pZrodlo.second : KluczOsoby(reszta, false, flaga)};
    }
    if (pNa == 4) { // from a joint return: each person's own return
        if (osoba < 0) return TMiejsce{0, pZrodlo.second};
        return TMiejsce{osoba, KluczOsoby(reszta, false, flaga)};
    }
    // pNa == 3, from own returns: the joint return of the taxpayer, where the spouse's entered shared amounts
    // are added to his, and her texts and organisation stand where his leave them empty
    if (osoba < 0)
        return pZrodlo.first == 0 || KwotaWspolna(pZrodlo.second) || JejTekstWspolny(pZrodlo.second)
                   ? std::optional<TMiejsce>({0, pZrodlo.second})
                   : std::nullopt;
    return TMiejsce{0, KluczOsoby(reszta, osoba == 1, flaga)};
}

// One finding of the walk: a typed box that did not arrive where it should, or arrived where it should not.
struct TSprawa {
    TMiejsce Zrodlo;
    QString Klasa; // the typed box's class
    int Z, Na;
    bool Brak; // missing where it belongs (else: there where it does not belong)
    TMiejsce Miejsce;
    bool PIT36Celu;      // the return that holds (or should hold) it is a PIT-36
    bool MaPole;         // the target's form shows a box there
    bool WModelu;        // the target's model holds the value in the same place (by class and person)
    bool Wylaczone;      // the target model's box of that place is switched off
    bool Liczba = false; // a figure of the target that differs from the same data typed straight into it
    bool Oba = false;    // both own returns typed the same box
    bool Litery = false; // her texts are his in capitals
    int Droga = 0;       // the road (the target kind, or the start's kind and the kinds on the way)
};

// The road leaves a joint return for a return of one person.
bool ZWspolnego(const TSprawa& s) {
    return s.Na != 3 &&
           (s.Z == 3 || (s.Droga >= 100 && QString::number(s.Droga).mid(1).contains(QLatin1Char('3'))));
}

// The road joins two own returns, or one person's return, into a joint one on the way.
bool PrzezLaczenie(const TSprawa& s) {
    if (s.Droga < 10) return s.Na == 3 && s.Z != 3;
    const QString d = QString::number(s.Droga);
    for (qsizetype i = 1; i < d.size(); ++i)
        if (d[i] == QLatin1Char('3') && d[i - 1] != QLatin1Char('3')) return true;
    return false;
}

bool Klasa(const TSprawa& s, const char* k) {
    return s.Klasa == QLatin1String(k);
}
bool KluczZawiera(const TMiejsce& m, const char* k) {
    return m.second.contains(QLatin1String(k));
}
bool KontoRachunku(const QString& pKlucz) {
    for (const char* k : {"PIT36PIT37_PosiadaczRachunku.", "PIT36PIT37_KrajSiedzibyBankuOddz.",
                          "PIT36PIT37_WalutaProwadzonRachun.", "PIT36PIT37_PelnyNumerRach."})
        if (pKlucz.startsWith(QLatin1String(k))) return true;
    return false;
}
// A box of the account (the holder's marks aside, which name whose name the holder box copies).
bool PoleRachunku(const QString& pKlucz) {
    return KontoRachunku(pKlucz) && pKlucz != cFlagiOsob[2].first && pKlucz != cFlagiOsob[2].second;
}

// Boxes that do not travel by the rules of the change of kind, each with its reason and the rule of the
// program it follows (by its subject); a figure rule says which figure may differ from the same data typed
// straight into the target kind, and why.
struct TRegula {
    const char* Nazwa;
    const char* Zasada;
    std::function<bool(const TSprawa&)> Dotyczy;
    bool Liczby = false;
    // The target computes that box anew on this road (typed straight it is left to compute as well, and
    // the figures compare).
    bool LiczyCel = false;
};

// The rules of the program a rule follows, by their subject.
const char* const cDaneOsob = "dane osób przed krokami kopii formularzy";
const char* const cStopka = "wiersz identyfikacyjny stopki strony";
const char* const cSposob = "rodzaj zeznania i sposób opodatkowania";
const char* const cLaczenie = "łączenie dwóch zeznań własnych w zeznanie wspólne";
const char* const cKopiaWezla = "kopia węzła, rachunek bankowy i pełnomocnik";
const char* const cCzescMalzonka = "część małżonka zeznania wspólnego w zeznanie własne";

const std::vector<TRegula>& Reguly() {
    static const std::vector<TRegula> reguly = {
        // The strike-outs of the identifier are set anew on each new form from its number (kept equal on
        // every form of the person), not carried as typed.
        {"skreślenie NIP/PESEL idzie za numerem identyfikacyjnym", cDaneOsob,
         [](const TSprawa& s) { return Klasa(s, "TSkreslenieNIP") || Klasa(s, "TSkresleniePESEL"); }},
        // The spouse's same-address mark is a box of the joint return only; apart it stays in her person
        // record and comes back with the join.
        {"znacznik adresu małżonka takiego jak podatnika jest tylko na zeznaniu wspólnym", cDaneOsob,
         [](const TSprawa& s) { return s.Na == 4 && Klasa(s, "TAdresZamieszMalzonkTakiSamJakPodatn"); }},
        // On a one-person settlement the mark is the person record's, which a joint settlement never sets;
        // a joint return has a spouse.
        {"znacznik braku małżonka idzie za rodzajem rozliczenia", cDaneOsob,
         [](const TSprawa& s) { return s.Na != 4 && Klasa(s, "TPodatnBezMalzonk"); }},
        // The footer line is composed anew on each form from the identification boxes above it.
        {"stopka danych identyfikacyjnych jest składana przez formularz", cStopka,
         [](const TSprawa& s) { return KluczZawiera(s.Miejsce, "IdDaneDoStopk."); }},
        // Each own return of a split takes the boxes of the joint return itself: header, purpose, office,
        // organisation, other information, attachments and the attorney (the typed tax only the taxpayer's).
        {"zwrot własny każdego małżonka bierze pola samego zwrotu wspólnego", cCzescMalzonka,
         [](const TSprawa& s) {
             return ZWspolnego(s) && s.Na == 4 && !s.Brak && s.Miejsce.first == 1 &&
                    OsobaKlucza(s.Zrodlo.second, nullptr) < 0 && !KwotaWspolna(s.Zrodlo.second) &&
                    !PoleRachunku(s.Miejsce.second);
         }},
        // The joint description of the past years' losses is composed of the persons' descriptions.
        {"opis strat z lat ubiegłych składa się z opisów osób", cLaczenie,
         [](const TSprawa& s) {
             return s.Brak && KluczZawiera(s.Zrodlo, "PIT36_StratyZLatUbieglychOpis.Tekst");
         }},
        // The manner of taxation follows the kind of the settlement (individually apart, jointly on a joint
        // return) and the spouse's deceased mark of her record, which travels: the target computes it, and
        // its figures show whether the deceased spouse's option came back.
        {"sposób opodatkowania wynika z rodzaju rozliczenia", cSposob,
         [](const TSprawa& s) { return KluczZawiera(s.Zrodlo, "PIT36PIT37_SposOpodatkowania."); }, false,
         true},
        // The social insurance of the additional child refund: an own return holds both persons' amounts.
        {"składki dodatkowego zwrotu ulgi na dzieci stoją w obu częściach zwrotu własnego", cCzescMalzonka,
         [](const TSprawa& s) {
             return ZWspolnego(s) && !s.Brak &&
                    KluczZawiera(s.Miejsce, "PIT36PIT37_SkladNaUbezpSpoleczIZdrow");
         }},
        // An own return made from a joint one takes of the joint tax computation only the taxpayer's typed
        // boxes of its kind's list; the rest (and the middle-class relief calculator) it computes itself.
        {"obliczenie podatku spoza listy zwrotu własnego liczy nowy zwrot", cCzescMalzonka,
         [](const TSprawa& s) {
             static const char* const cZawsze[] = {"PIT36PIT37_CzyProgrObliczHPN.",
                                                   "PIT36PIT37_WynikHPNKwota.", "PIT36PIT37_OpisZwrotuPoHPN.",
                                                   "PIT36_RoznNaleznPodatArt30gAPodatkNalezn."};
             static const std::vector<const char*> cPIT36 = {"PIT36PIT37_PodatekPoOdliczeniach."};
             static const std::vector<const char*> cPIT37 = {
                 "PIT36PIT37_KwotaDoZaplaty.", "PIT36PIT37_Nadplata.", "PIT36PIT37_LacznaKwZwrotu."};
             if (!(s.Z == 3 || ZWspolnego(s)) || !s.Brak || OsobaKlucza(s.Zrodlo.second, nullptr) >= 0)
                 return false;
             // Brought to the join from an own return of the other kind: the own return has no such box.
             if (!s.MaPole && KwotaWspolna(s.Zrodlo.second)) return true;
             for (const char* k : cZawsze)
                 if (KluczZawiera(s.Zrodlo, k)) return true;
             for (const char* k : s.PIT36Celu ? cPIT36 : cPIT37)
                 if (s.Zrodlo.second.startsWith(QLatin1String(k))) return true;
             return false;
         },
         false, true},
        // The refund of the difference of the child relief of spouses: a join empties it, the joint return
        // computes it.
        {"kwotę różnicy ulgi na dzieci małżonków liczy zwrot wspólny", cLaczenie,
         [](const TSprawa& s) {
             return PrzezLaczenie(s) && s.Brak && KluczZawiera(s.Zrodlo, "PIT36PIT37_ppPrzyslugKwRoznicy.");
         },
         false, true},
        // An own return of spouses apart computes that difference itself: a counted one is excused only
        // where the box computes, and the figures compare.
        {"kwotę różnicy ulgi na dzieci liczy zwrot własny małżonków osobno", cCzescMalzonka,
         [](const TSprawa& s) {
             return s.Na == 4 && ZWspolnego(s) && s.Brak &&
                    KluczZawiera(s.Zrodlo, "PIT36PIT37_ppPrzyslugKwRoznicy.");
         }},
        // Of the two choices of how the additional child refund is calculated only the return's own person's
        // is the user's and read: on a joint return the spouse's box of the choice is switched off, the
        // taxpayer's (from his own return) decides.
        {"wybór obliczenia dodatkowego zwrotu na zwrocie wspólnym jest jeden, podatnika", cLaczenie,
         [](const TSprawa& s) {
             return s.Na == 3 && s.Brak && !s.MaPole && s.Wylaczone &&
                    KluczZawiera(s.Miejsce, "Malzonek.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod."
                                            "PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci.");
         }},
        // The choice how the additional child refund is computed is the couple's one: a split gives it to
        // both own returns.
        {"wybór obliczenia dodatkowego zwrotu jest jeden dla pary: mają go oba zwroty własne", cCzescMalzonka,
         [](const TSprawa& s) {
             return s.Na == 4 && !s.Brak && ZWspolnego(s) && s.Miejsce.first == 1 &&
                    KluczZawiera(s.Miejsce, "PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci.");
         }},
        // One account on a joint return: hers, when he reports none, in place of his.
        {"jedno konto wspólnego: jej, gdy podatnik nie zgłasza swojego", cKopiaWezla,
         [](const TSprawa& s) {
             return s.Oba && s.Z == 4 && s.Na == 3 && s.Brak && s.Zrodlo.first == 0 &&
                    KontoRachunku(s.Zrodlo.second);
         }},
        // Two own returns name the same attorney only in the same letters: the join compares the names as
        // written, and keeps none of two that differ.
        {"pełnomocnik obu zwrotów własnych przechodzi, gdy zapisany tak samo", cKopiaWezla,
         [](const TSprawa& s) {
             return s.Oba && s.Litery && s.Z == 4 && PrzezLaczenie(s) && s.Brak &&
                    KluczZawiera(s.Zrodlo, "PIT36PIT37_ImieNazwiskoPelnomocnika.");
         }},
        // A join of own returns keeps the attorney only when both name the same one; here the other names
        // none. A joint return made from one taxpayer's keeps the attorney box it has.
        {"pełnomocnik jednego zwrotu własnego nie przechodzi na wspólny", cKopiaWezla,
         [](const TSprawa& s) {
             return s.Z == 4 && PrzezLaczenie(s) && s.Brak && !s.Oba &&
                    KluczZawiera(s.Zrodlo, "PIT36PIT37_ImieNazwiskoPelnomocnika.");
         }},
        // A join of the taxpayer's PIT-37 and her PIT-36 takes her choice of how the advances are summed.
        {"sposób sumy zaliczek PIT-36 małżonka przechodzi na wspólny", cLaczenie,
         [](const TSprawa& s) {
             return s.Z == 4 && s.Na == 3 && !s.Brak && s.Zrodlo.first == 1 &&
                    KluczZawiera(s.Miejsce, "PIT36_SumaWplaconychZaliczek_DodatkDzialan.");
         }},
        // A join of a PIT-36 and the spouse's PIT-37 writes her total advances as her paid advances.
        {"łączenie z PIT-37 małżonka wpisuje jej zaliczki jako wpłacone", cLaczenie,
         [](const TSprawa& s) {
             return s.Na == 3 && !s.Brak &&
                    KluczZawiera(s.Miejsce, "Malzonek.PIT36_ppSumaWplaconychZaliczek.");
         }},
        // Her own PIT-37 joined with his PIT-36: her advances, withheld by her payers, are written as paid
        // on the joint PIT-36, where typed straight they would wait for the paid advances to be typed.
        {"wspólny PIT-36 z jej PIT-37 liczy jej zaliczki jako wpłacone", cLaczenie,
         [](const TSprawa& s) {
             static const char* const cLiczby[] = {
                 "PIT36_SumaWplaconychZaliczek.Kwota", "PIT36PIT37_Nadplata.Kwota",
                 "PIT36PIT37_LacznaKwZwrotu.Kwota", "PIT36PIT37_KwotaDoZaplaty.Kwota"};
             if (s.Na != 3 || !s.PIT36Celu || !KluczZawiera(s.Zrodlo, "Malzonek.PIT36PIT37_")) return false;
             if (!s.Zrodlo.second.contains(QLatin1String("Zal"))) return false;
             for (const char* k : cLiczby)
                 if (s.Miejsce.second == QLatin1String(k)) return true;
             return false;
         },
         true},
        // Both own returns with the same address: the joint return marks hers as the taxpayer's instead of
        // repeating it.
        {"ten sam adres obojga: wspólny zaznacza adres małżonka jak podatnika", cLaczenie,
         [](const TSprawa& s) {
             return s.Oba && s.Na == 3 &&
                    (s.Brak ? KluczZawiera(s.Miejsce, "Malzonek.AdresOsobyFizycznej.")
                            : KluczZawiera(s.Miejsce, "Malzonek.AdresOsobyFizycznej."
                                                      "AdresZamieszMalzonkTakiSamJakPodatn."));
         }},
        // One joint account: where both own returns choose whose name the holder copies, hers is joined last
        // and stands.
        {"posiadacza jednego konta wspólnego wybiera jej zwrot, dołączany po jego", cKopiaWezla,
         [](const TSprawa& s) {
             return s.Oba && s.Na == 3 && KluczZawiera(s.Miejsce, "PIT36PIT37_ppPosiadaczRachunkuPrzepisz.");
         }},
        // An own return carries the flags of its own person only; her flags of the other person stay.
        {"flagi drugiej osoby na zwrocie własnym nie przechodzą", cLaczenie,
         [](const TSprawa& s) {
             return s.Z == 4 && PrzezLaczenie(s) && s.Brak && s.Zrodlo.first == 1 &&
                    OsobaKlucza(s.Zrodlo.second, nullptr) == 1;
         }},
    };
    return reguly;
}

const TRegula* RegulaSprawy(const TSprawa& pSprawa) {
    for (const TRegula& r : Reguly())
        if (r.Liczby == pSprawa.Liczba && r.Dotyczy(pSprawa)) return &r;
    return nullptr;
}

QString Regula(const TSprawa& pSprawa) {
    const TRegula* r = RegulaSprawy(pSprawa);
    return r ? QString::fromUtf8(r->Nazwa) : QString();
}

// A settlement to start from, and the return whose boxes are typed.
struct TStart {
    std::string Nazwa;
    std::function<TIntfPtr<IDataTransferSet>()> Utworz;
    int Rodzaj;
    TKogoDanePIT Osoba;
    // Which boxes of the return are walked: by the person the key belongs to (-1 the return's own boxes).
    std::function<bool(int)> Osoby;
    // Target kinds; a number of more digits is a road: the start's kind, then each kind on the way (343 the
    // split and the join back).
    std::vector<int> Na;
    // Own returns apart: each box typed on the other person's own return as well (the same value).
    bool Oba = false;
    // Texts typed in words, on the other person's own return in capitals.
    bool Litery = false;
    // The other person's box of the pair (her own return's, or her part of a joint one) typed with this
    // variant of a value.
    int WariantDrugiego = 0;
    // Each box of the account typed with the tick that the return's person reports the account.
    bool ZeZgloszeniem = false;
    // The joint return edited between the road's join and its split, each box in turn.
    bool Edycje = false;
};

// The pairs of one box and the edits between the steps of a road: defined with their tests at the end.
struct TEdycjaDrogi;
TDataTransferForm_* DrugiZwrot(const TIntfPtr<IDataTransferSet>& pSet, const TStart& pStart);
QString AnalitykaDrugiego(const TStart& pStart, const QString& pAnalityka);
std::shared_ptr<TEdycjaDrogi> NowaEdycja(const std::vector<TMiejsce>& pKolejnosc, int pZ);
std::function<void(const TIntfPtr<IDataTransferSet>&)>
PoLaczeniu(const std::shared_ptr<TEdycjaDrogi>& pEdycja);
TStan WpisaneDrogi(const TStan& pWpisane, const TEdycjaDrogi* pEdycja);
std::vector<TMiejsce> KolejnoscDrogi(const std::vector<TMiejsce>& pKolejnosc, const TEdycjaDrogi* pEdycja);
std::vector<TMiejsce> GdzieDrogi(const TMiejsce& pZrodlo, int pZ, int pDroga, const TStan& pWpisane,
                                 const TEdycjaDrogi* pEdycja);
void ZEdycji(TSprawa& pSprawa);
constexpr int cNaWspolnym = 2;
std::function<void(const TIntfPtr<IDataTransferSet>&)>
EdycjaModelu(const TStart& pStart, const std::map<QString, QString>& pWpisane,
             std::map<QString, std::pair<TMiejsce, QString>>& pPoEdycji);
QString TekstPolaczony(const QString& pKlucz, const QString& pJego, const QString& pJej);

// The kinds a road goes through after the start.
std::vector<int> Nogi(int pNa) {
    if (pNa < 10) return {pNa};
    std::vector<int> n;
    for (const QChar c : QString::number(pNa).mid(1))
        n.push_back(c.digitValue());
    return n;
}

// Where a box typed in the start of kind pZ should stand at the end of the road.
std::optional<TMiejsce> CelDrogi(const TMiejsce& pZrodlo, int pZ, int pNa) {
    std::optional<TMiejsce> m = pZrodlo, przedLaczeniem;
    for (int z = pZ; int na : Nogi(pNa)) {
        // The joint return holds one holder mark, the taxpayer's side of it: the join's record keeps each
        // own return's mark as typed, and the split back gives it to that own return again.
        const bool znakPosiadacza = przedLaczeniem && (przedLaczeniem->second == cFlagiOsob[2].first ||
                                                       przedLaczeniem->second == cFlagiOsob[2].second);
        const std::optional<TMiejsce> przed = m;
        m = z == 3 && na == 4 && znakPosiadacza ? przedLaczeniem : m ? Cel(*m, z, na) : std::nullopt;
        przedLaczeniem = z == 4 && na == 3 ? przed : std::nullopt;
        z = na;
    }
    return m;
}

// The boxes of a return the walk types, by analytic path.
// With pWylaczone: the boxes switched off, which another box enables.
std::vector<QString> Analityki(TDataTransferForm_* pW, const std::function<bool(int)>& pOsoby,
                               bool pWylaczone = false) {
    std::vector<QString> a;
    std::set<QString> byly;
    for (int i = 0; i < pW->ItemCount(); ++i) {
        TDataTransferItem* item = pW->Item(i);
        TPoleFormularza* p = item ? item->PFBox() : nullptr;
        if (!p) continue;
        std::vector<TPoleFormularza*> pola{p};
        // The options of a choice, each its own box.
        if (auto* opcje = dynamic_cast<TPFEnum*>(p); opcje && opcje->ChildCount() > 0) {
            pola.clear();
            for (int j = 0; j < opcje->ChildCount(); ++j)
                if (auto* o = dynamic_cast<TPoleFormularza*>(opcje->GetChilds(j))) pola.push_back(o);
        }
        for (TPoleFormularza* pole : pola) {
            const bool wpisywalne =
                pWylaczone ? !pole->GetEnabled() && !Wybor(pole) && Pozycja(pW, pole) : DoWpisania(pW, pole);
            if (!wpisywalne || !pOsoby(OsobaKlucza(Klucz(item->GetAnalytic()), nullptr))) continue;
            // The option chosen from the start is no choice of the user's.
            if (auto* o = dynamic_cast<TEnumItem*>(pole); o && o->GetValue()) continue;
            TDataTransferItem* wlasny = pW->FindItemByPF(pole);
            const QString analityka =
                wlasny ? wlasny->GetAnalytic() : item->GetAnalytic() + "#" + pole->ClassName();
            if (byly.insert(analityka).second) a.push_back(analityka);
        }
    }
    return a;
}

// The box of an analytic path (an option: its choice's path, '#', the option's class).
TPoleFormularza* PoleAnalityki(TDataTransferForm_* pW, const QString& pAnalityka) {
    const qsizetype krzyzyk = pAnalityka.indexOf(QLatin1Char('#'));
    TDataTransferItem* item = pW->FindItemByAnalyticObj(krzyzyk < 0 ? pAnalityka : pAnalityka.left(krzyzyk));
    TPoleFormularza* p = item ? item->PFBox() : nullptr;
    if (!p || krzyzyk < 0) return p;
    const QString klasa = pAnalityka.mid(krzyzyk + 1);
    for (int j = 0; j < p->ChildCount(); ++j)
        if (p->GetChilds(j)->ClassName() == klasa) return dynamic_cast<TPoleFormularza*>(p->GetChilds(j));
    return nullptr;
}

// A settlement around a set, as the window opens one; its own change of kind is the one the window runs.
std::shared_ptr<TRozliczenie_2022> Rozliczenie(const TIntfPtr<IDataTransferSet>& pSet) {
    static TFakeCalcModule modul;
    static TFakeRozliczenieCore core;
    static const bool gotowe = [] {
        RegisterTestFormClasses();
        modul.Transform = true;
        core.Module = &modul;
        return true;
    }();
    (void)gotowe;
    return std::make_shared<TRozliczenie_2022>(&core, pSet.Get());
}

// The two roads of a change of kind: the export the assistant's engine runs, and the settlement's own.
enum class TDroga { Eksport, Rozliczenie };

// The conversions a walk made, by road. On the settlement's road also the settlement each set stands in:
// the window's settlement lives across the kind changes of a road (3, then 4, then 3 is one settlement
// changing its kind three times).
struct TZrobione {
    std::map<int, TIntfPtr<IDataTransferSet>> Zestawy;
    std::map<int, std::shared_ptr<TRozliczenie_2022>> Rozliczenia;
    void clear() {
        Zestawy.clear();
        Rozliczenia.clear();
    }
};

// The converted settlement, calculated as after a change of kind, each kind of a road in turn; a road
// starts from the conversion made for its first kind when there is one, on the settlement's road with the
// settlement that made it while that one still stands in it (another road may have taken it on).
// pPoLaczeniu: what a person does on the joint return before the road goes on from it.
TIntfPtr<IDataTransferSet>
Cel(const TIntfPtr<IDataTransferSet>& pSet, int pNa, TZrobione& pZrobione, TDroga pDroga = TDroga::Eksport,
    const std::function<void(const TIntfPtr<IDataTransferSet>&)>& pPoLaczeniu = {}) {
    const std::vector<int> nogi = Nogi(pNa);
    TIntfPtr<IDataTransferSet> cel =
        !pPoLaczeniu && pZrobione.Zestawy.count(nogi[0]) ? pZrobione.Zestawy[nogi[0]] : nullptr;
    std::shared_ptr<TRozliczenie_2022> r;
    if (pDroga == TDroga::Rozliczenie) {
        if (const auto it = pZrobione.Rozliczenia.find(nogi[0]);
            cel && it != pZrobione.Rozliczenia.end() && it->second->CustomDataTransferSet() == cel.Get())
            r = it->second;
        if (!r) r = Rozliczenie(cel ? cel : pSet);
    }
    const auto zmien = [&r](const TIntfPtr<IDataTransferSet>& pZ, int pRodzaj) {
        if (r) {
            r->ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia(pRodzaj));
            return TIntfPtr<IDataTransferSet>(r->CustomDataTransferSet());
        }
        TIntfPtr<IDataTransferSet> c = Konwertuj(pZ, uint8_t(pRodzaj));
        if (c) Licz(c);
        return c;
    };
    if (!cel) cel = zmien(pSet, nogi[0]);
    for (size_t i = 1; cel && i < nogi.size(); ++i) {
        if (pPoLaczeniu && nogi[i - 1] == 3) {
            pPoLaczeniu(cel);
            Licz(cel);
            // The window's settlement calculates after the person's edit.
            if (r) r->Calculate();
        }
        cel = zmien(cel, nogi[i]);
    }
    pZrobione.Zestawy[pNa] = cel;
    if (r) pZrobione.Rozliczenia[pNa] = r;
    return cel;
}

// What one state holds otherwise than the other, for a finding.
// The settlement's own change of kind writes each person's record back over the person's identification
// on every form, one identity a person; the export keeps what each form holds.
bool DaneOsobyZRekordu(const QString& pKlucz) {
    for (const char* k : {"DaneIdentyfikacyjneOsobyFizycznej.", "IdDaneDoStopk.", "ORDZU.Podatnik.",
                          "ORDZU.Malzonek.", "UrzadAdresowaniaZeznRocznPIT."})
        if (pKlucz.contains(QLatin1String(k))) return true;
    return false;
}

void Rozne(const TStan& pJest, const TStan& pMa, const std::string& pOpis, std::vector<std::string>& pBledy,
           const std::string& pDrugi = "eksport") {
    for (const auto& [m, t] : Roznica(pMa, pJest))
        if (pDrugi != "eksport" || !DaneOsobyZRekordu(m.second))
            pBledy.push_back(pOpis + " " + std::to_string(m.first) + ":" + m.second.toStdString() + " = '" +
                             t.toStdString() + "', " + pDrugi + " '" +
                             (pMa.count(m) ? pMa.at(m).toStdString() : std::string()) + "'");
}

bool PIT36(const TIntfPtr<IDataTransferSet>& pSet, int pOsoba) {
    TPITSkala* z = pSet ? Zwrot(pSet, pOsoba ? kogo_malzonka : kogo_podatnika) : nullptr;
    return z && z->CzyPIT36();
}

// The first item of a return by its key.
TDataTransferItem* ElementKlucza(TDataTransferForm_* pW, const QString& pKlucz) {
    for (int i = 0; pW && i < pW->ItemCount(); ++i)
        if (TDataTransferItem* item = pW->Item(i)) {
            // A key is its path's tail: a path that does not end in it is passed by without a key made.
            const QString analityka = item->GetAnalytic();
            if (analityka.endsWith(pKlucz) && Klucz(analityka) == pKlucz) return item;
        }
    return nullptr;
}

bool MaPole(const TIntfPtr<IDataTransferSet>& pSet, const TMiejsce& pMiejsce) {
    return ElementKlucza(Opakowanie(pSet, pMiejsce.first ? kogo_malzonka : kogo_podatnika), pMiejsce.second);
}

// The box of a return's item by its key.
TPoleFormularza* PoleKlucza(TDataTransferForm_* pW, const QString& pKlucz) {
    TDataTransferItem* item = ElementKlucza(pW, pKlucz);
    return item ? item->PFBox() : nullptr;
}

// The box of the same place in another form: the same classes down from the form, a person's part of a pair
// taken by its person rather than its position.
TPoleFormularza* TenSamWModelu(TPoleFormularza* pZrodlo, TFormNode* pCel) {
    struct TKrok {
        QString Klasa;
        int Nr;
        TKogoDane Kogo;
    };
    std::vector<TKrok> droga;
    for (TFormNode* n = pZrodlo; n && !dynamic_cast<TFormularz*>(n); n = n->Parent()) {
        TFormNode* rodzic = n->Parent();
        int nr = 0;
        for (int i = 0; rodzic && rodzic->GetChilds(i) != n; ++i)
            nr += rodzic->GetChilds(i)->ClassName() == n->ClassName();
        auto* kogo = dynamic_cast<TFormulKogoData*>(n);
        droga.push_back({n->ClassName(), nr, kogo ? kogo->KogoDane() : kdUndef});
    }
    TFormNode* n = pCel;
    for (auto k = droga.rbegin(); n && k != droga.rend(); ++k) {
        std::vector<TFormNode*> takie;
        for (int i = 0; i < n->ChildCount(); ++i)
            if (n->GetChilds(i)->ClassName() == k->Klasa) takie.push_back(n->GetChilds(i));
        n = nullptr;
        if (takie.size() > 1 && k->Kogo != kdUndef) {
            for (TFormNode* t : takie)
                if (auto* kogo = dynamic_cast<TFormulKogoData*>(t); kogo && kogo->KogoDane() == k->Kogo)
                    n = t;
        } else if (k->Nr < int(takie.size())) {
            n = takie[size_t(k->Nr)];
        }
    }
    return dynamic_cast<TPoleFormularza*>(n);
}

// The figures of the calculation: each person's income, costs, contributions, deductions from income, income
// after them, deductions from tax and advances, and the return's tax base, tax, advances and the amount to
// pay or refund.
bool KluczLiczby(const QString& pKlucz) {
    static const std::set<QString> cLiczby = [] {
        std::set<QString> l;
        for (const char* o :
             {"PIT36PIT37_RazemPrzych", "PIT36PIT37_RazemKoszty", "PIT36PIT37_RazemDochod",
              "PIT36PIT37_RazemZal", "PIT36PIT37_SkladkaZUS", "PIT36PIT37_OdliczeniaOdDochodu",
              "PIT36PIT37_DochodPoOdliczeniach", "PIT36PIT37_OdliczeniaOdPodatku"})
            for (const char* kto : {"Podatnik.", "Malzonek."})
                l.insert(QString::fromLatin1(kto) + QString::fromLatin1(o) + QStringLiteral(".Kwota"));
        for (const char* z :
             {"PIT36PIT37_PodstawaObliczeniaPodatku", "PIT36PIT37_ObliczonyPodatek",
              "PIT36PIT37_PodatekPoOdliczeniach", "PIT36PIT37_PodatekNalezny", "PIT36_SumaNaleznychZaliczek",
              "PIT36_SumaWplaconychZaliczek", "PIT36PIT37_KwotaDoZaplaty", "PIT36PIT37_Nadplata",
              "PIT36PIT37_LacznaKwZwrotu"})
            l.insert(QString::fromLatin1(z) + QStringLiteral(".Kwota"));
        return l;
    }();
    return cLiczby.count(pKlucz) > 0;
}

// The items of the figures of a return, by their index (the same for every return of one kind).
const std::vector<std::pair<int, QString>>& ItemyLiczb(TDataTransferForm_* pW) {
    static std::map<std::pair<QString, int>, std::vector<std::pair<int, QString>>> cZwroty;
    auto [it, nowy] = cZwroty.try_emplace({pW->Item(0)->GetAnalytic(), pW->ItemCount()});
    if (nowy)
        for (int i = 0; i < pW->ItemCount(); ++i)
            if (TDataTransferItem* item = pW->Item(i))
                if (const QString k = Klucz(item->GetAnalytic()); KluczLiczby(k))
                    it->second.push_back({i, k});
    return it->second;
}

TStan Liczby(const TIntfPtr<IDataTransferSet>& pSet) {
    TStan s;
    for (int osoba : {0, 1})
        if (TDataTransferForm_* w = Opakowanie(pSet, osoba ? kogo_malzonka : kogo_podatnika);
            w && w->ItemCount() > 0)
            for (const auto& [i, klucz] : ItemyLiczb(w)) {
                TDataTransferItem* item = w->Item(i);
                EXPECT_EQ(Klucz(item->GetAnalytic()), klucz);
                s[{osoba, klucz}] = Tekst(item->PFBox());
            }
    return s;
}

void Ustaw(TPoleFormularza* p, const QString& pTekst);
TPoleFormularza* PoleMiejsca(TDataTransferForm_* pW, const QString& pKlucz);

// The target kind made directly from what was typed alone: the persons' records of the start (the persons'
// own data, the same in every kind), the returns of the kinds the converted settlement has, and what the
// start holds typed where the road puts it (pBaza).
TIntfPtr<IDataTransferSet> Wprost(const TIntfPtr<IDataTransferSet>& pStart,
                                  const TIntfPtr<IDataTransferSet>& pCel, int pRodzaj, const TStan& pBaza) {
    TIntfPtr<IDataTransferSet> set = Nowy(uint8_t(pRodzaj));
    pugi::xml_document doc;
    TKonwerterZestawu::KopiujWezel(Obj(pStart)->Zestaw()->Podatnicy, Obj(set)->Zestaw()->Podatnicy, doc);
    for (int osoba : {0, 1}) {
        const TKogoDanePIT kogo = osoba ? kogo_malzonka : kogo_podatnika;
        if ((osoba && pRodzaj != 4) || !Zwrot(pCel, kogo)) continue;
        set->GetPITSkala(kogo, true, PIT36(pCel, osoba) ? rp_PIT36 : rp_PIT37);
    }
    Licz(set);
    for (const auto& [m, tekst] : pBaza) {
        TDataTransferForm_* w = Opakowanie(set, m.first ? kogo_malzonka : kogo_podatnika);
        if (TPoleFormularza* q = w ? PoleMiejsca(w, m.second) : nullptr; q && DoWpisania(w, q)) {
            Ustaw(q, tekst);
            Licz(set);
        }
    }
    return set;
}

// Gives a box the text a walk read from it.
void Ustaw(TPoleFormularza* p, const QString& pTekst) {
    if (pTekst.isEmpty() && !dynamic_cast<TPFLogiczne*>(p))
        p->SetEmpty(true);
    else if (auto* k = dynamic_cast<TPFKwotowe*>(p))
        k->SetValue(Currency::FromDouble(pTekst.toDouble()));
    else if (auto* l = dynamic_cast<TPFLogiczne*>(p))
        l->SetValue(pTekst == QLatin1String("tak"));
    else if (auto* e = dynamic_cast<TPFEnum*>(p))
        e->SetValue(pTekst.toInt());
    else if (dynamic_cast<TPFData*>(p))
        p->SetAsVariant(QDate::fromString(pTekst, Qt::ISODate));
    else if (dynamic_cast<TPFNumeryczne*>(p) || dynamic_cast<TPFDouble*>(p))
        p->SetAsVariant(pTekst.toDouble());
    else
        p->SetAsVariant(pTekst);
    if (p->GetIsResultField()) p->SetCalcLockByUser(true);
}

// The box of a key in a return; an option's key is its choice's key, '#', the option's class.
TPoleFormularza* PoleMiejsca(TDataTransferForm_* pW, const QString& pKlucz) {
    const qsizetype krzyzyk = pKlucz.indexOf(QLatin1Char('#'));
    TPoleFormularza* p = PoleKlucza(pW, krzyzyk < 0 ? pKlucz : pKlucz.left(krzyzyk));
    if (!p || krzyzyk < 0) return p;
    for (int j = 0; j < p->ChildCount(); ++j)
        if (p->GetChilds(j)->ClassName() == pKlucz.mid(krzyzyk + 1))
            return dynamic_cast<TPoleFormularza*>(p->GetChilds(j));
    return nullptr;
}

QString KluczAnalityki(const QString& pAnalityka) {
    const qsizetype krzyzyk = pAnalityka.indexOf(QLatin1Char('#'));
    return krzyzyk < 0 ? Klucz(pAnalityka) : Klucz(pAnalityka.left(krzyzyk)) + pAnalityka.mid(krzyzyk);
}

// A joint PIT-37 holds the couple's mortgage interest, income after deductions and housing deductions in
// one box, the taxpayer's: the spouse's amount belongs there, added to his (the tax base reads only that).
// The key is a field map's or the model's ("Malzonek.TOdliczeniaOdDochoduMalzonkow.*.TPIT36PIT37_…").
bool JednoPoleMieszkaniowe(const TMiejsce& pMiejsce, int pNa, bool pPIT36) {
    static const std::set<QString> cPola = {
        QStringLiteral("PIT36PIT37_OdsetkiOdKredytu.Kwota"),
        QStringLiteral("PIT36PIT37_DochodPoOdliczeniach.Kwota"),
        QStringLiteral("PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.Kwota"),
        QStringLiteral(
            "PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_OdliczeniaMieszkanioweOdDochodu.Kwota"),
        QStringLiteral("PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
                       "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota")};
    static const QString cCzesc = QStringLiteral("TOdliczeniaOdDochoduMalzonkow.*.");
    if (pNa != 3 || pPIT36 || pMiejsce.first != 0 || !pMiejsce.second.startsWith(QLatin1String("Malzonek.")))
        return false;
    QString klucz = pMiejsce.second.mid(9);
    if (klucz.startsWith(cCzesc)) {
        QStringList klasy = klucz.mid(cCzesc.size()).split(u'.');
        for (QString& k : klasy)
            k.remove(0, 1);
        klucz = klasy.join(u'.') + QStringLiteral(".Kwota");
    }
    return cPola.count(klucz) > 0;
}

// What the start holds typed, where the road puts it; an amount both persons brought to one box is their sum.
TStan BazaDrogi(const TStan& pStart, int pZ, int pNa, const TIntfPtr<IDataTransferSet>& pCel) {
    TStan b;
    for (const auto& [m, t] : pStart) {
        std::optional<TMiejsce> gdzie = CelDrogi(m, pZ, pNa);
        if (!gdzie) continue;
        const bool przeniesione = JednoPoleMieszkaniowe(*gdzie, Nogi(pNa).back(), PIT36(pCel, 0));
        if (przeniesione) gdzie->second = KluczOsoby(gdzie->second.mid(9), false, false);
        auto [it, nowy] = b.try_emplace(*gdzie, t);
        if (!nowy && (przeniesione || KwotaWspolna(gdzie->second)))
            it->second = QString::number(it->second.toDouble() + t.toDouble(), 'f', 2);
    }
    return b;
}

// A join puts into the one box of a joint PIT-37 what each own return holds, typed or computed: where one
// person typed the income after deductions, which the other's own return computes, the other's figure is
// added to it. The
// own returns are those the road's last join started from (the start, or the road so far).
void DodajObliczoneDoJednegoPola(const TIntfPtr<IDataTransferSet>& pSet, int pZ, int pNa, bool pPIT36,
                                 const std::map<TMiejsce, std::vector<TMiejsce>>& pWniesione,
                                 std::map<TMiejsce, std::pair<TMiejsce, QString>>& pOczekiwane) {
    const std::vector<int> nogi = Nogi(pNa);
    const int przedOstatnia = nogi.size() > 1 ? nogi[nogi.size() - 2] : pZ;
    if (nogi.back() != 3 || przedOstatnia != 4 || pPIT36) return;
    // The one amount of the one box that an own return computes.
    static const QString cDochod = QStringLiteral("Podatnik.PIT36PIT37_DochodPoOdliczeniach.Kwota");
    const auto wniosla = [&](const auto& pWpis) {
        const auto& [gdzie, kto] = pWpis;
        return kto.size() == 1 && pOczekiwane.count(gdzie) && gdzie == TMiejsce{0, cDochod} &&
               kto[0].second.endsWith(cDochod);
    };
    // Only a figure one person typed there asks for the own returns before the join.
    if (std::none_of(pWniesione.begin(), pWniesione.end(), wniosla)) return;
    TIntfPtr<IDataTransferSet> przed = pSet;
    if (nogi.size() > 1) {
        TZrobione zrobione;
        przed = Cel(pSet, pNa / 10, zrobione);
    }
    if (!przed) return;
    const TStan liczby = Liczby(przed);
    for (const auto& wpis : pWniesione) {
        if (!wniosla(wpis)) continue;
        const auto& [gdzie, kto] = wpis;
        auto o = pOczekiwane.find(gdzie);
        const std::optional<TMiejsce> wlasny = nogi.size() > 1 ? CelDrogi(kto[0], pZ, pNa / 10) : kto[0];
        if (!wlasny) continue;
        auto inny = liczby.find({1 - wlasny->first, wlasny->second});
        if (inny == liczby.end() || inny->second.isEmpty()) continue;
        o->second.second = QString::number(o->second.second.toDouble() + inny->second.toDouble(), 'f', 2);
    }
}

// A box of a walked return no walk types, with its reason.
struct TNieWpisane {
    const char* Nazwa;
    const char* Zasada;
    std::function<bool(const QString& pKlucz, TPoleFormularza* p)> Dotyczy;
};

const std::vector<TNieWpisane>& NieWpisane() {
    static const std::vector<TNieWpisane> reguly = {
        // The kind of the settlement gives the manners of taxation a return of it may have; the others are
        // switched off.
        {"sposób opodatkowania innego rodzaju rozliczenia jest wyłączony", cSposob,
         [](const QString& pKlucz, TPoleFormularza*) {
             return pKlucz.startsWith(QLatin1String("PIT36PIT37_SposOpodatkowania."));
         }},
    };
    return reguly;
}

QString RegulaNieWpisanego(const QString& pKlucz, TPoleFormularza* p) {
    for (const TNieWpisane& r : NieWpisane())
        if (r.Dotyczy(pKlucz, p)) return QString::fromUtf8(r.Nazwa);
    return {};
}

// Every box of the start's return typed alone: after each change of kind (read after the calculation that
// follows it) the value stands where it belongs and nowhere else, and the converted settlement computes the
// figures the same data typed straight into the target kind computes. A box of the return no typed box
// reaches is named by a rule.
void Przejdz(const TStart& pStart, std::vector<std::string>& pBledy, int& pPol,
             std::set<std::string>* pZostawione = nullptr) {
    TIntfPtr<IDataTransferSet> set = pStart.Utworz();
    ASSERT_TRUE(set) << pStart.Nazwa;
    Licz(set);
    TDataTransferForm_* w = Opakowanie(set, pStart.Osoba);
    ASSERT_TRUE(w) << pStart.Nazwa;
    TDataTransferForm_* drugi = DrugiZwrot(set, pStart);
    ASSERT_TRUE(drugi || !pStart.Oba) << pStart.Nazwa;
    const std::vector<QString> analityki = Analityki(w, pStart.Osoby);
    // The boxes that depend on another: switched off, or computed by the program (a choice or a tick can give
    // either to the user).
    std::vector<QString> zalezne = Analityki(w, pStart.Osoby, true);
    const std::vector<QString> wylaczone = zalezne;
    std::set<QString> wynikowe;
    for (const QString& a : analityki)
        if (TPoleFormularza* q = PoleAnalityki(w, a);
            q && !dynamic_cast<TEnumItem*>(q) && q->GetIsResultField()) {
            zalezne.push_back(a);
            wynikowe.insert(a);
        }
    std::set<QString> wlaczone; // of those, the boxes some typed box gave to the user
    pPol += int(analityki.size());
    const TStan stanStartu = Stan(set);
    const TStan liczbyStartu = Liczby(set);
    std::map<int, TStan> bazaCelu, bazaWprost;
    TZrobione zrobione, zrobioneRozliczenia;
    std::function<void(const TIntfPtr<IDataTransferSet>&)> poLaczeniu; // the edit of the box walked
    // The settlement's own change of kind gives what the export gives: what stands typed and the figures.
    const auto drogi = [&](const TIntfPtr<IDataTransferSet>& pCel, int pNa, const std::string& pNazwa) {
        TIntfPtr<IDataTransferSet> r = Cel(set, pNa, zrobioneRozliczenia, TDroga::Rozliczenie, poLaczeniu);
        const std::string opis = pNazwa + " po zmianie rozliczenia na " + std::to_string(pNa);
        if (!r) {
            pBledy.push_back(opis + ": brak zestawu");
            return;
        }
        Rozne(Stan(r), Stan(pCel), opis + " ma", pBledy);
        Rozne(Liczby(r), Liczby(pCel), opis + " liczy", pBledy);
    };
    if (analityki.empty()) pBledy.push_back(pStart.Nazwa + ": nie przechodzi żadnego pola");
    for (int na : pStart.Na) {
        TIntfPtr<IDataTransferSet> cel = Cel(set, na, zrobione);
        ASSERT_TRUE(cel) << pStart.Nazwa << " na " << na;
        drogi(cel, na, pStart.Nazwa);
        bazaCelu[na] = Stan(cel);
        bazaWprost[na] = BazaDrogi(stanStartu, pStart.Rodzaj, na, cel);
        // Nothing typed: the figures of the converted settlement are those of the target made directly.
        const TStan jest = Liczby(cel), wprost = Liczby(Wprost(set, cel, Nogi(na).back(), bazaWprost[na]));
        if (jest != wprost)
            for (const auto& [m, t] : wprost)
                if (auto it = jest.find(m); it == jest.end() || it->second != t)
                    pBledy.push_back(pStart.Nazwa + " bez wpisów po zmianie na " + std::to_string(na) + " " +
                                     m.second.toStdString() + " ma '" +
                                     (it == jest.end() ? "" : it->second.toStdString()) + "' zamiast '" +
                                     t.toStdString() + "'");
    }
    const int osobaZwrotu = pStart.Osoba == kogo_malzonka ? 1 : 0;
    for (const QString& analityka : analityki) {
        const std::string nazwa = pStart.Nazwa + " " + analityka.toStdString();
        if (Stan(set) != stanStartu) { // what the last box left behind: a new start
            set = pStart.Utworz();
            Licz(set);
            w = Opakowanie(set, pStart.Osoba);
            drugi = DrugiZwrot(set, pStart);
        }
        TPoleFormularza* p = PoleAnalityki(w, analityka);
        if (!p) {
            pBledy.push_back(nazwa + ": brak pola");
            continue;
        }
        auto* opcja = dynamic_cast<TEnumItem*>(p);
        auto* wybor = opcja ? dynamic_cast<TPoleFormularza*>(p->Parent()) : p;
        const QVariant bylo = wybor->GetEmpty() ? QVariant() : wybor->GetAsVariant();
        // What the person typed, in order: the box and those it gave to the user.
        std::vector<TMiejsce> kolejnosc;
        const auto wpisz = [&](const QString& pAnalityka) {
            Wpisz(PoleAnalityki(w, pAnalityka), 0, pStart.Litery ? 1 : 0);
            Licz(set);
            kolejnosc.push_back({osobaZwrotu, KluczAnalityki(pAnalityka)});
            // The choice how the additional child refund is computed is the couple's one: typed on her own
            // return it switches his.
            if (pAnalityka.contains(QLatin1String("ppObliczKwDodatkZwrotUlgaNaDzieci"))) return;
            const QString jej = AnalitykaDrugiego(pStart, pAnalityka);
            if (TPoleFormularza* q = drugi && !jej.isEmpty() ? PoleAnalityki(drugi, jej) : nullptr;
                q && DoWpisania(drugi, q)) {
                Wpisz(q, pStart.WariantDrugiego, pStart.Litery ? 2 : 0);
                Licz(set);
                kolejnosc.push_back(
                    {pStart.Rodzaj == 3 ? osobaZwrotu : 1 - osobaZwrotu, KluczAnalityki(jej)});
            }
        };
        wpisz(analityka);
        // The boxes the typed one enables or gives to the user, typed after it (one option of a choice), and
        // those they enable.
        std::set<TPoleFormularza*> wybory;
        for (bool nowe = true; nowe;) {
            nowe = false;
            for (const QString& a : zalezne) {
                TPoleFormularza* q = a == analityka ? nullptr : PoleAnalityki(w, a);
                if (!q || !DoWpisania(w, q) || (wynikowe.count(a) && q->GetIsResultField())) continue;
                auto* o = dynamic_cast<TEnumItem*>(q);
                if (!wybory.insert(o ? dynamic_cast<TPoleFormularza*>(q->Parent()) : q).second) continue;
                wpisz(a);
                wlaczone.insert(a);
                nowe = true;
            }
        }
        if (pStart.ZeZgloszeniem && PoleRachunku(KluczAnalityki(analityka)))
            for (const QString& a : analityki)
                if (KluczAnalityki(a) == cFlagiOsob[0].first) wpisz(a);
        const TStan wpisane = Roznica(stanStartu, Stan(set));
        if (wpisane.empty()) {
            pBledy.push_back(nazwa + ": nie przyjmuje wpisu");
        }
        std::shared_ptr<TEdycjaDrogi> edycja = pStart.Edycje ? NowaEdycja(kolejnosc, pStart.Rodzaj) : nullptr;
        poLaczeniu = PoLaczeniu(edycja);
        zrobione.clear();
        zrobioneRozliczenia.clear();
        for (int na : pStart.Na) {
            TIntfPtr<IDataTransferSet> cel = Cel(set, na, zrobione, TDroga::Eksport, poLaczeniu);
            if (!cel) {
                pBledy.push_back(nazwa + ": brak zestawu po zmianie na " + std::to_string(na));
                continue;
            }
            drogi(cel, na, nazwa);
            const TStan jest = Roznica(bazaCelu[na], Stan(cel));
            const int z = pStart.Rodzaj;
            const int naRodzaj = Nogi(na).back();
            // Where each typed value belongs; an amount of the tax computation both typed is their sum.
            std::map<TMiejsce, std::pair<TMiejsce, QString>> oczekiwane;
            std::map<TMiejsce, std::vector<TMiejsce>> wniesione; // the one box: who brought what to it
            const TStan wpisaneDrogi = WpisaneDrogi(wpisane, edycja.get());
            for (const auto& [miejsce, tekst] : wpisaneDrogi) {
                const std::vector<TMiejsce> miejsca = GdzieDrogi(miejsce, z, na, wpisaneDrogi, edycja.get());
                if (miejsca.empty() && pZostawione && !tekst.isEmpty())
                    pZostawione->insert(std::to_string(na) + " " + miejsce.second.toStdString());
                for (std::optional<TMiejsce> gdzie : miejsca) {
                    const bool przeniesione = JednoPoleMieszkaniowe(*gdzie, naRodzaj, PIT36(cel, 0));
                    if (przeniesione) gdzie->second = KluczOsoby(gdzie->second.mid(9), false, false);
                    wniesione[*gdzie].push_back(miejsce);
                    auto [it, nowy] = oczekiwane.try_emplace(*gdzie, miejsce, tekst);
                    if (!nowy && (przeniesione || KwotaWspolna(gdzie->second)))
                        it->second.second =
                            QString::number(it->second.second.toDouble() + tekst.toDouble(), 'f', 2);
                    else if (!nowy)
                        it->second.second = TekstPolaczony(gdzie->second, it->second.second, tekst);
                }
            }
            DodajObliczoneDoJednegoPola(set, z, na, PIT36(cel, 0), wniesione, oczekiwane);
            // The places a rule keeps the typed value from: not typed straight either; and those it puts one.
            std::set<TMiejsce> pominiete;
            std::vector<std::pair<TMiejsce, QString>> dodane;
            const bool liczone = Liczby(set) != liczbyStartu;
            auto zglos = [&](const TSprawa& s, const std::string& opis) {
                const TRegula* r = RegulaSprawy(s);
                if (!r) {
                    pBledy.push_back(nazwa + ": " + opis);
                } else if (s.Brak) {
                    // A value the source's calculation counted is excused only where the target computes
                    // that box anew: typed straight it is left to compute too, and the figures compare.
                    TDataTransferForm_* wc =
                        Opakowanie(cel, s.Miejsce.first ? kogo_malzonka : kogo_podatnika);
                    TPoleFormularza* q = wc ? PoleMiejsca(wc, s.Miejsce.second) : nullptr;
                    if (auto* o = dynamic_cast<TEnumItem*>(q))
                        q = dynamic_cast<TPoleFormularza*>(o->Parent());
                    const bool liczyCel = r->LiczyCel || !q || !q->GetEnabled() ||
                                          (q->GetIsResultField() && !q->GetCalcLockByUser());
                    if (liczone && !liczyCel)
                        pBledy.push_back(nazwa + ": " + opis + ": reguła '" + r->Nazwa +
                                         "' pomija wartość, którą liczy zwrot źródłowy");
                    pominiete.insert(s.Miejsce);
                }
            };
            for (const auto& [gdzie, skad] : oczekiwane) {
                const auto& [miejsce, tekst] = skad;
                auto it = jest.find(gdzie);
                const QString ma = it == jest.end() ? QString() : it->second;
                if (ma == tekst) continue;
                const bool maPole = MaPole(cel, gdzie);
                TPoleFormularza* wModelu =
                    maPole ? nullptr
                           : TenSamWModelu(
                                 PoleKlucza(Opakowanie(set, miejsce.first ? kogo_malzonka : kogo_podatnika),
                                            miejsce.second),
                                 Zwrot(cel, gdzie.first ? kogo_malzonka : kogo_podatnika));
                TSprawa s{miejsce,
                          p->ClassName(),
                          z,
                          naRodzaj,
                          true,
                          gdzie,
                          PIT36(cel, gdzie.first),
                          maPole,
                          wModelu && Tekst(wModelu) == tekst,
                          wModelu && !wModelu->GetEnabled()};
                s.Oba = pStart.Oba;
                s.Litery = pStart.Litery;
                s.Droga = na;
                ZEdycji(s);
                zglos(s, "po zmianie na " + std::to_string(na) + " " + std::to_string(gdzie.first) + ":" +
                             gdzie.second.toStdString() + " ma '" + ma.toStdString() + "' zamiast '" +
                             tekst.toStdString() + "'" + (maPole ? "" : " (cel nie ma tego pola)"));
            }
            for (const auto& [miejsce, tekst] : jest)
                if (!oczekiwane.count(miejsce)) {
                    TSprawa s{
                        {osobaZwrotu, Klucz(analityka)}, p->ClassName(), z,     naRodzaj, false, miejsce,
                        PIT36(cel, miejsce.first),       true,           false, false};
                    s.Oba = pStart.Oba;
                    s.Litery = pStart.Litery;
                    s.Droga = na;
                    zglos(s, "po zmianie na " + std::to_string(na) + " także " +
                                 std::to_string(miejsce.first) + ":" + miejsce.second.toStdString() + " = '" +
                                 tekst.toStdString() + "'");
                    // Where a rule puts a value, the person typing straight into the target puts it too.
                    if (RegulaSprawy(s)) dodane.push_back({miejsce, tekst});
                }
            // The same data typed straight into the target kind, in the order the person typed it.
            TIntfPtr<IDataTransferSet> wprost = Wprost(set, cel, naRodzaj, bazaWprost[na]);
            std::set<TMiejsce> dane;
            for (const TMiejsce& m : KolejnoscDrogi(kolejnosc, edycja.get()))
                for (std::optional<TMiejsce> gdzie : GdzieDrogi(m, z, na, wpisaneDrogi, edycja.get())) {
                    if (gdzie && JednoPoleMieszkaniowe(*gdzie, naRodzaj, PIT36(cel, 0)))
                        gdzie->second = KluczOsoby(gdzie->second.mid(9), false, false);
                    if (!gdzie || pominiete.count(*gdzie) || !dane.insert(*gdzie).second) continue;
                    TDataTransferForm_* ww =
                        Opakowanie(wprost, gdzie->first ? kogo_malzonka : kogo_podatnika);
                    TPoleFormularza* q = ww ? PoleMiejsca(ww, gdzie->second) : nullptr;
                    if (!q || !DoWpisania(ww, q)) continue;
                    if (auto o = oczekiwane.find(*gdzie); o != oczekiwane.end())
                        Ustaw(q, o->second.second);
                    else if (gdzie->second.contains(QLatin1Char('#')))
                        Wpisz(q);
                    else
                        continue;
                    Licz(wprost);
                }
            for (const auto& [gdzie, tekst] : dodane) {
                TDataTransferForm_* ww = Opakowanie(wprost, gdzie.first ? kogo_malzonka : kogo_podatnika);
                TPoleFormularza* q = ww ? PoleMiejsca(ww, gdzie.second) : nullptr;
                if (!q || !DoWpisania(ww, q) || !dane.insert(gdzie).second) continue;
                Ustaw(q, tekst);
                Licz(wprost);
            }
            const TStan liczby = Liczby(cel), liczbyWprost = Liczby(wprost);
            for (const auto& [m, t] : liczbyWprost) {
                auto it = liczby.find(m);
                const QString ma = it == liczby.end() ? QString() : it->second;
                if (ma == t) continue;
                TSprawa s{{osobaZwrotu, Klucz(analityka)},
                          p->ClassName(),
                          z,
                          naRodzaj,
                          false,
                          m,
                          PIT36(cel, m.first),
                          true,
                          false,
                          false,
                          true};
                s.Oba = pStart.Oba;
                s.Litery = pStart.Litery;
                s.Droga = na;
                zglos(s, "po zmianie na " + std::to_string(na) + " liczy " + std::to_string(m.first) + ":" +
                             m.second.toStdString() + " = '" + ma.toStdString() + "', wpisane wprost '" +
                             t.toStdString() + "'");
            }
        }
        // Back to the start: the box as it was.
        p->SetCalcLockByUser(false);
        if (opcja) opcja->SetValue(false);
        if (bylo.isValid())
            wybor->SetAsVariant(bylo);
        else
            wybor->SetEmpty(true);
        Licz(set);
    }
    pPol += int(wlaczone.size());
    // Every box of the return is walked or named.
    for (const QString& a : wylaczone)
        if (!wlaczone.count(a) && RegulaNieWpisanego(KluczAnalityki(a), PoleAnalityki(w, a)).isEmpty())
            pBledy.push_back(pStart.Nazwa + " " + a.toStdString() + ": nie wpisane i bez reguły");
}

// ---------------------------------------------------------------- the boxes of the model without an item

// A box's place in the return's model: the classes down from the form ("[n]" the n-th of a class among its
// siblings, from 0) and '*' for a person's part of a pair, whose position ("Podatnik." the return's own
// person, "Malzonek." the other) leads the key as on a field-map key.
QString KluczModelu(TFormNode* pPole) {
    QStringList kroki;
    QString osoba;
    for (TFormNode* n = pPole; n && !dynamic_cast<TFormularz*>(n); n = n->Parent()) {
        TFormNode* rodzic = n->Parent();
        if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(rodzic);
            para && (n == para->OsobaPozycji(kdPod) || n == para->OsobaPozycji(kdMal))) {
            osoba =
                n == para->OsobaPozycji(kdPod) ? QStringLiteral("Podatnik.") : QStringLiteral("Malzonek.");
            kroki.prepend(QStringLiteral("*"));
            continue;
        }
        int nr = 0;
        for (int i = 0; rodzic && rodzic->GetChilds(i) != n; ++i)
            nr += rodzic->GetChilds(i)->ClassName() == n->ClassName();
        kroki.prepend(nr ? n->ClassName() + u'[' + QString::number(nr) + u']' : n->ClassName());
    }
    return osoba + kroki.join(u'.');
}

// The box of a model key in a return's model.
TPoleFormularza* PoleModelu(TFormNode* pZwrot, const QString& pKlucz) {
    QString reszta = pKlucz;
    TKogoDane pozycja = kdUndef;
    for (const auto& [prefiks, kogo] :
         {std::pair{QStringLiteral("Podatnik."), kdPod}, std::pair{QStringLiteral("Malzonek."), kdMal}})
        if (pKlucz.startsWith(prefiks)) {
            reszta = pKlucz.mid(prefiks.size());
            pozycja = kogo;
        }
    TFormNode* n = pZwrot;
    for (const QString& krok : reszta.split(u'.')) {
        if (!n) return nullptr;
        if (krok == QLatin1String("*")) {
            auto* para = dynamic_cast<TSkalaParaMalzonkow*>(n);
            n = para ? para->OsobaPozycji(pozycja) : nullptr;
            continue;
        }
        const qsizetype nawias = krok.indexOf(u'[');
        const QString klasa = nawias < 0 ? krok : krok.left(nawias);
        int nr = nawias < 0 ? 0 : krok.mid(nawias + 1).chopped(1).toInt();
        TFormNode* dalej = nullptr;
        for (int i = 0; !dalej && i < n->ChildCount(); ++i)
            if (n->GetChilds(i)->ClassName() == klasa && nr-- == 0) dalej = n->GetChilds(i);
        n = dalej;
    }
    return dynamic_cast<TPoleFormularza*>(n);
}

// The person a model key belongs to, seen from the return's own person (-1 the return itself).
int OsobaModelu(const QString& pKlucz) {
    return pKlucz.startsWith(QLatin1String("Podatnik."))   ? 0
           : pKlucz.startsWith(QLatin1String("Malzonek.")) ? 1
                                                           : -1;
}

// The boxes of a return's model without a field-map item, the options of a choice standing by their choice.
std::vector<TPoleFormularza*> BezPozycji(TDataTransferForm_* pW) {
    std::vector<TPoleFormularza*> pola, bez;
    for (int i = 0; i < pW->Form()->ChildCount(); ++i)
        Pola(pW->Form()->GetChilds(i), pola);
    for (TPoleFormularza* p : pola)
        if (!Pozycja(pW, p) && !dynamic_cast<TEnumItem*>(p)) bez.push_back(p);
    return bez;
}

// A box of the model without a field-map item that the walk does not type, with its reason.
struct TBezPozycji {
    const char* Nazwa;
    std::function<bool(const QString& pKlucz, TPoleFormularza* p)> Dotyczy;
};

TIntfPtr<IDataTransferSet> Wspolny(TRodzajPowiazan pRodzaj);

// The return a box of the model belongs to.
TPITSkala* ZwrotPola(TFormNode* pPole) {
    TFormNode* n = pPole;
    while (n && !dynamic_cast<TFormularz*>(n))
        n = n->Parent();
    return dynamic_cast<TPITSkala*>(n);
}

// A joint PIT-36 as made, to look its boxes up by their place.
const TIntfPtr<IDataTransferSet>& WspolnyPIT36() {
    static const TIntfPtr<IDataTransferSet> cSet = Wspolny(rp_PIT36);
    return cSet;
}

// A box of a PIT-37's model that the PIT-36 form shows: the PIT-37 does not, so the walk types it on the
// PIT-36 the window's swap makes of the PIT-37.
bool PolePIT36(const QString& pKlucz, TPoleFormularza* p) {
    TDataTransferForm_* w = Opakowanie(WspolnyPIT36(), kogo_podatnika);
    TPITSkala* zwrot = ZwrotPola(p);
    TPoleFormularza* q = w && zwrot && !zwrot->CzyPIT36() ? PoleModelu(w->Form(), pKlucz) : nullptr;
    return q && Pozycja(w, q);
}

const std::vector<TBezPozycji>& RegulyBezPozycji() {
    static const std::vector<TBezPozycji> reguly = {
        // What the return is (its kind, a PIT-36 of an enterprise in succession), its manner of taxation and
        // its annex lists: the target sets them from its own kind and from the annexes copied.
        {"rodzaj zwrotu, sposób opodatkowania i listy załączników ustala cel",
         [](const QString& pKlucz, TPoleFormularza*) {
             return pKlucz.startsWith(QLatin1String("TPITSkala_CzymJestem")) ||
                    pKlucz.startsWith(QLatin1String("TPIT36PIT37_SposOpodatkowania")) ||
                    pKlucz.startsWith(QLatin1String("TPITSkala_AktualizacjaPolPIT36PIT37")) ||
                    pKlucz.contains(QLatin1String("Ryco")) ||
                    pKlucz.startsWith(QLatin1String("TSSERyMalzonkow")) ||
                    pKlucz.startsWith(QLatin1String("TORDZUy")) || pKlucz.startsWith(QLatin1String("TUSPWy"));
         }},
        // The hypothetical-tax calculator's working boxes and the refund it finds: the calculation writes
        // them on each of its runs, and the return never files them.
        {"pola robocze kalkulatora podatku hipotetycznego liczy program",
         [](const QString& pKlucz, TPoleFormularza*) {
             return pKlucz.startsWith(QLatin1String("TKalkulator_HPNMalzonkow.")) ||
                    pKlucz.contains(QLatin1String(".TKalkulator_HPNMalzonkow."));
         }},
    };
    return reguly;
}

// A box of the model without a field-map item that no box typed enables, with its reason.
const std::vector<TBezPozycji>& NieWlaczoneModelu() {
    static const std::vector<TBezPozycji> reguly = {
        // How the additional child refund is computed is the couple's choice, in the taxpayer's part.
        {"sposób liczenia dodatkowego zwrotu ulgi na dzieci wybiera się w części podatnika",
         [](const QString& pKlucz, TPoleFormularza*) {
             return pKlucz.startsWith(QLatin1String("Malzonek.")) &&
                    pKlucz.endsWith(QLatin1String(".TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci"));
         }},
    };
    return reguly;
}

// The name of the first rule of the table that covers a box of the model.
QString RegulaPola(const std::vector<TBezPozycji>& pReguly, const QString& pKlucz, TPoleFormularza* p) {
    for (const TBezPozycji& r : pReguly)
        if (r.Dotyczy(pKlucz, p)) return QString::fromUtf8(r.Nazwa);
    return {};
}

// A typed box of the model without a field-map item that may stand otherwise after a change of kind, with
// its reason and the rule of the program it follows.
struct TRoznePoleModelu {
    const char* Nazwa;
    const char* Zasada;
    // pDrugiPIT36: the other spouse's own return beside the start's is a PIT-36 (a join makes a PIT-36).
    std::function<bool(const QString& pKlucz, int pZ, int pNa, bool pDrugiPIT36)> Dotyczy;
};

bool ZWspolnegoDrogi(int pZ, int pDroga);

const std::vector<TRoznePoleModelu>& RozneModelu() {
    static const std::vector<TRoznePoleModelu> reguly = {
        // Apart, the spouse's same-address mark stands in her person record; a join takes it from there.
        {"znacznik adresu małżonka takiego jak podatnika bierze połączenie z jej rekordu osoby", cLaczenie,
         [](const QString& pKlucz, int pZ, int, bool) {
             return pZ == 4 && pKlucz.endsWith(QLatin1String(".TAdresZamieszMalzonkTakiSamJakPodatn"));
         }},
        // A PIT-37 joined with the other spouse's PIT-36 brings its person's paid advances to the joint
        // PIT-36 as that person's sum of paid advances: the PIT-37's own total, over what the box kept from
        // a PIT-36 before the swap (which the PIT-37 does not read).
        {"suma wpłaconych zaliczek PIT-37 połączonego z PIT-36 to zaliczki z tego PIT-37", cLaczenie,
         [](const QString& pKlucz, int pZ, int pNa, bool pDrugiPIT36) {
             return pZ == 4 && pDrugiPIT36 && Nogi(pNa).front() == 3 &&
                    pKlucz == QLatin1String(
                                  "Podatnik.TDodatkoweInformacjeMalzonkow.*.TPIT36_ppSumaWplaconychZaliczek");
         }},
        // The difference of the art. 30g tax a PIT-37 keeps from its PIT-36 before the swap: the PIT-37
        // neither computes nor reads it (its amount to pay leaves it out), and an own return made from a
        // joint one takes of the joint tax computation only the typed boxes of its kind's list.
        {"różnicy podatku z art. 30g PIT-37 nie liczy, a zwrot własny z wspólnego jej nie bierze",
         cCzescMalzonka,
         [](const QString& pKlucz, int pZ, int pNa, bool) {
             return ZWspolnegoDrogi(pZ, pNa) &&
                    pKlucz ==
                        QLatin1String("TPIT36PIT37_KwDoZaplaty.TPIT36_RoznNaleznPodatArt30gAPodatkNalezn");
         }},
    };
    return reguly;
}

QString RegulaRoznegoModelu(const QString& pKlucz, int pZ, int pNa, bool pDrugiPIT36) {
    for (const TRoznePoleModelu& r : RozneModelu())
        if (r.Dotyczy(pKlucz, pZ, pNa, pDrugiPIT36)) return QString::fromUtf8(r.Nazwa);
    return {};
}

// The window's swap of a return between PIT-36 and PIT-37 ("Zamień PIT-37 na PIT-36" and back; the
// assistant's too): the set switches the same model, and what the model holds stays.
void ZamienZwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, TRodzajPowiazan pNa) {
    pSet->GetPITSkala(pKogo, true, pNa);
    Licz(pSet);
}

bool JednoPoleMalzonka(const QString& pKlucz) {
    if (!pKlucz.startsWith(QLatin1String("Malzonek.TOdliczeniaOdDochoduMalzonkow."))) return false;
    const QString klasa = pKlucz.section(u'.', -1);
    for (const char* k : skala_one_box::JednoPole())
        if (klasa == QLatin1String(k)) return true;
    return false;
}

// Every box of the start's return model that has no field-map item is typed or named by a rule; after each
// change of kind, on both roads, each typed value stands in the same box of the model where its person's part
// goes, as a mapped box's value does. The boxes are typed all at once (one enabled by another once that one
// is); those the calculation takes back from such a crowd (one of two methods, one of two options) are typed
// again, all at once, on a new start. A PIT-37 gets what only the PIT-36 form shows, and what the PIT-37
// switches off, as the user can: typed on the PIT-36 the window's swap makes of it, and swapped back. A box
// the PIT-37 switches off reads empty there: no road carries a value of it, and none stands after any.
void PrzejdzModel(const TStart& pStart, std::vector<std::string>& pBledy, int& pPol) {
    const int osobaZwrotu = pStart.Osoba == kogo_malzonka ? 1 : 0;
    std::set<QString> zostaly, wlaczone;
    // The boxes of the last start typed, with all the others typed that stood.
    std::map<QString, TPoleFormularza*> ostatnie;
    TIntfPtr<IDataTransferSet> ostatni; // keeps them alive
    for (bool pierwszy = true; pierwszy || !zostaly.empty(); pierwszy = false) {
        TIntfPtr<IDataTransferSet> set = pStart.Utworz();
        ASSERT_TRUE(set) << pStart.Nazwa;
        Licz(set);
        TDataTransferForm_* w = Opakowanie(set, pStart.Osoba);
        ASSERT_TRUE(w) << pStart.Nazwa;
        auto* zwrotStartu = dynamic_cast<TPITSkala*>(w->Form());
        const bool pit37 = zwrotStartu && !zwrotStartu->CzyPIT36();
        const bool drugiPIT36 = pStart.Rodzaj == 4 && PIT36(set, 1 - osobaZwrotu);
        std::map<QString, TPoleFormularza*> pola;
        std::set<QString> naPIT36; // typed only where the PIT-36 form shows them
        for (TPoleFormularza* p : BezPozycji(w)) {
            const QString klucz = KluczModelu(p);
            if (!pStart.Osoby(OsobaModelu(klucz))) continue;
            if (pit37 && PolePIT36(klucz, p))
                naPIT36.insert(klucz);
            else if (!RegulaPola(RegulyBezPozycji(), klucz, p).isEmpty())
                continue;
            if (pierwszy) zostaly.insert(klucz);
            if (zostaly.count(klucz)) pola[klucz] = p;
        }
        std::set<QString> wpisane;
        const auto wpiszWlaczone = [&](bool pPIT36) {
            for (bool nowe = true; nowe;) {
                nowe = false;
                for (const auto& [klucz, p] : pola)
                    if (!wpisane.count(klucz) && (pPIT36 || !naPIT36.count(klucz)) && p->GetEnabled()) {
                        Wpisz(p);
                        // The PIT-36 form view keeps what was typed beside the value.
                        if (pPIT36) p->SetImputValue(Tekst(p));
                        wpisane.insert(klucz);
                        nowe = true;
                    }
                Licz(set);
            }
        };
        wpiszWlaczone(false);
        if (pit37 && wpisane.size() < pola.size()) {
            ZamienZwrot(set, pStart.Osoba, rp_PIT36);
            wpiszWlaczone(true);
            ZamienZwrot(set, pStart.Osoba, rp_PIT37);
        }
        std::map<QString, QString> stoi;
        std::set<QString> wylaczone; // typed on the PIT-36, switched off on the PIT-37
        // Hers of the amounts a joint PIT-37 reads from the taxpayer's one box: the swap to the PIT-37 takes
        // them there (what that computes the swap's own test proves).
        std::set<QString> przeniesione;
        ostatnie = pola;
        ostatni = set;
        for (const auto& [klucz, p] : pola) {
            if (!wpisane.count(klucz)) continue;
            if (DaneUzytkownika(p))
                stoi[klucz] = Tekst(p);
            else if (pit37 && !p->GetEnabled() && p->GetEmpty())
                wylaczone.insert(klucz);
            else if (pit37 && JednoPoleMalzonka(klucz))
                przeniesione.insert(klucz);
        }
        wlaczone.insert(wpisane.begin(), wpisane.end());
        if (stoi.empty() && wylaczone.empty() && przeniesione.empty()) break;
        pPol += int(stoi.size() + wylaczone.size() + przeniesione.size());
        for (const QString& klucz : przeniesione)
            zostaly.erase(klucz);
        for (const auto& [klucz, t] : stoi)
            zostaly.erase(klucz);
        for (const QString& klucz : wylaczone)
            zostaly.erase(klucz);
        // With edits: each box typed changed on the joint return between the join and the split.
        std::map<QString, std::pair<TMiejsce, QString>> poEdycji;
        const auto edycja = EdycjaModelu(pStart, stoi, poEdycji);
        for (TDroga droga : {TDroga::Eksport, TDroga::Rozliczenie}) {
            TZrobione zrobione;
            for (int na : pStart.Na) {
                const std::string opis =
                    (droga == TDroga::Eksport ? " eksportem do " : " rozliczeniem do ") + std::to_string(na);
                TIntfPtr<IDataTransferSet> cel = Cel(set, na, zrobione, droga, edycja);
                if (!cel) {
                    pBledy.push_back(pStart.Nazwa + " model" + opis + ": brak zestawu");
                    continue;
                }
                // The box of a typed one at the end of the road: its person's part, on a joint PIT-37 the
                // taxpayer's where the couple's amount has one box.
                const auto miejsce = [&](const QString& pKlucz) -> std::optional<TMiejsce> {
                    std::optional<TMiejsce> gdzie = CelDrogi({osobaZwrotu, pKlucz}, pStart.Rodzaj, na);
                    if (gdzie && JednoPoleMieszkaniowe(*gdzie, Nogi(na).back(), PIT36(cel, 0)))
                        gdzie->second = QStringLiteral("Podatnik.") + gdzie->second.mid(9);
                    return gdzie;
                };
                const auto pole = [&](const TMiejsce& pGdzie) {
                    TPITSkala* zwrot = Zwrot(cel, pGdzie.first ? kogo_malzonka : kogo_podatnika);
                    return zwrot ? PoleModelu(zwrot, pGdzie.second) : nullptr;
                };
                for (auto [klucz, tekst] : stoi) {
                    std::optional<TMiejsce> gdzie = miejsce(klucz);
                    int z = pStart.Rodzaj;
                    const auto e = poEdycji.find(klucz);
                    if (e != poEdycji.end()) {
                        const std::vector<TMiejsce> m =
                            GdzieDrogi({cNaWspolnym, e->second.first.second}, z, na, {}, nullptr);
                        gdzie = m.empty() ? std::nullopt : std::optional<TMiejsce>(m.front());
                        tekst = e->second.second;
                        z = 3;
                    }
                    if (!gdzie) continue;
                    TPoleFormularza* q = pole(*gdzie);
                    // A box emptied after the join may compute again.
                    const QString ma =
                        q && (e == poEdycji.end() || DaneUzytkownika(q)) ? Tekst(q) : QString();
                    if (ma != tekst &&
                        RegulaRoznegoModelu(klucz, z, e == poEdycji.end() ? na : Nogi(na).back(), drugiPIT36)
                            .isEmpty())
                        pBledy.push_back(pStart.Nazwa + " model " + klucz.toStdString() + opis + " " +
                                         std::to_string(gdzie->first) + ":" + gdzie->second.toStdString() +
                                         (q ? " ma '" + ma.toStdString() + "'" : std::string(" brak pola")) +
                                         " zamiast '" + tekst.toStdString() + "'");
                }
                // What the PIT-37 switched off it holds for its swap back alone: no road brings it along,
                // and a PIT-37 at the end keeps the box off.
                for (const QString& klucz : wylaczone) {
                    std::optional<TMiejsce> gdzie = miejsce(klucz);
                    TPoleFormularza* q = gdzie ? pole(*gdzie) : nullptr;
                    TPITSkala* zwrot = q ? ZwrotPola(q) : nullptr;
                    if (q && (DaneUzytkownika(q) || !q->GetImputValue().isEmpty() ||
                              (zwrot && !zwrot->CzyPIT36() && q->GetEnabled())))
                        pBledy.push_back(pStart.Nazwa + " model " + klucz.toStdString() + opis + " " +
                                         std::to_string(gdzie->first) + ":" + gdzie->second.toStdString() +
                                         (DaneUzytkownika(q) ? " ma '" + Tekst(q).toStdString() + "'"
                                          : !q->GetImputValue().isEmpty()
                                              ? " ma wpisane '" + q->GetImputValue().toStdString() + "'"
                                              : std::string(" włączone")) +
                                         ", a PIT-37 trzymał je wyłączone");
                }
            }
        }
    }
    for (const QString& klucz : zostaly) {
        TPoleFormularza* p = ostatnie.count(klucz) ? ostatnie[klucz] : nullptr;
        if (!wlaczone.count(klucz) && p && !RegulaPola(NieWlaczoneModelu(), klucz, p).isEmpty()) continue;
        pBledy.push_back(pStart.Nazwa + " model " + klucz.toStdString() +
                         (wlaczone.count(klucz) ? ": nie przyjmuje wpisu" : ": nie wpisane i bez reguły"));
    }
}

// One finding of the annex walk: an annex box missing where it belongs (Brak) or there where it does not.
struct TSprawaZal {
    QString Analityka;
    TRyco_2022 Rodzaj;
    int Z, Droga; // the start's kind and the road (the target kind, or the start's kind and the kinds on the
                  // way)
    bool Brak;
    int Zwrot;                       // the person of the return that holds (or should hold) it
    int Kopia = 0;                   // the annex's copy in its list
    TPoleFormularza* Pole = nullptr; // the target's box, where its annex stands
    TPoleFormularza* Wpis = nullptr; // the typed box
    bool BezZapisu = false;          // an edit on the joint return ended the join's record of the annex
};

// The road leaves a joint return on the way.
bool ZWspolnegoDrogi(int pZ, int pDroga) {
    for (int z = pZ; int na : Nogi(pDroga)) {
        if (z == 3 && na != 3) return true;
        z = na;
    }
    return false;
}

// Annex boxes that do not travel as typed, each with its reason and the rule of the program it follows.
struct TRegulaZal {
    const char* Nazwa;
    const char* Zasada;
    std::function<bool(const TSprawaZal&)> Dotyczy;
};

const char* const cZalaczniki = "załączniki wspólne zwrotu przy zmianie rodzaju";
const char* const cRozdzialPITO = "rozdział załączników PIT/O zeznania wspólnego na jedną osobę";
const char* const cPrzejscia = "przejścia między rodzajami rozliczenia";
const char* const cPITD = "dane identyfikacyjne małżonków na PIT/D";

bool UdzialPITDZdjetyPrzezLaczenie(const TSprawaZal& s);
bool KluczUdzialuPITD(const QString& pKlucz);

const std::vector<TRegulaZal>& RegulyZalacznikow() {
    static const std::vector<TRegulaZal> reguly = {
        // The footer line is composed anew on each form from the identification boxes above it.
        {"stopka danych identyfikacyjnych jest składana przez formularz", cStopka,
         [](const TSprawaZal& s) { return s.Analityka.endsWith(QLatin1String(".IdDaneDoStopk.Tekst")); }},
        // As on the return: the mark is the person record's on a settlement of one person, and a joint
        // return has a spouse; typed on the joint return, it is not the mark of either spouse's own return.
        {"znacznik braku małżonka idzie za rodzajem rozliczenia", cDaneOsob,
         [](const TSprawaZal& s) {
             return (Nogi(s.Droga).back() != 4 || s.Z == 3) &&
                    s.Analityka.endsWith(
                        QLatin1String("DaneIdentyfikacyjneOsobyFizycznej.PodatnBezMalzonk.Logiczny"));
         }},
        // The PIT/D and PIT/2K of a joint return travel whole to one person's return: her part stays at its
        // second place. Split, they stand where the walk expects them (the return's own person keeps them).
        {"PIT/D i PIT/2K zostają całe przy zwrocie, do którego są dołączone", cZalaczniki,
         [](const TSprawaZal& s) {
             if ((s.Rodzaj != PITD && s.Rodzaj != PIT2K) || !ZWspolnegoDrogi(s.Z, s.Droga) ||
                 Nogi(s.Droga).back() > 2)
                 return false;
             return s.Brak ? s.Zwrot == 1 : s.Analityka.contains(QLatin1String(".Malzonek."));
         }},
        // A PIT/D or PIT/2K a split gives whole to the taxpayer once an edit ended the join's record of it
        // names the persons as every annex of his return does: his record in his own part, and the mark of
        // no spouse of a settlement of spouses.
        {"dane osób na PIT/D i PIT/2K danych całe podatnikowi idą za osobami", cDaneOsob,
         [](const TSprawaZal& s) {
             return s.BezZapisu && s.Analityka.contains(QLatin1String(".DaneIdentyfikacyjneOsobyFizycznej."));
         }},
        // A joint PIT-37 reads the couple's PIT/D totals alone: the join takes the persons' shares of them
        // off
        // its PIT/D and keeps them in its record, for the split to give back.
        {"PIT/D wspólnego PIT-37 po połączeniu nie ma udziałów osób", cLaczenie,
         [](const TSprawaZal& s) { return UdzialPITDZdjetyPrzezLaczenie(s); }},
        // Under a separation order the other spouse's identification does not stand on a PIT/D: on the joint
        // return she is the other spouse of her own PIT/D, and the annex empties what she typed there.
        {"dane małżonka nie stoją na PIT/D przy separacji", cPITD,
         [](const TSprawaZal& s) {
             if (s.Rodzaj != PITD || !s.Brak || (s.Wpis && s.Wpis->GetCalcLockByUser()) ||
                 !s.Analityka.startsWith(QLatin1String("PITD.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.")))
                 return false;
             TFormNode* n = s.Pole;
             while (n && !dynamic_cast<TPITD*>(n))
                 n = n->Parent();
             auto* pitd = dynamic_cast<TPITD*>(n);
             return pitd && pitd->PITD_OrzeczenieSeparacji->GetValue();
         }},
        // The persons' subjects of an ORD-ZU in use follow the persons' data of the joint return (and of the
        // own returns split from it); a subject typed where it is out of use (the program says so) gives way
        // to them.
        {"podmioty ORD-ZU wspólnego zwrotu idą za danymi osób", cLaczenie,
         [](const TSprawaZal& s) {
             return s.Rodzaj == ORDZU && s.Brak &&
                    (Nogi(s.Droga).back() == 3 || ZWspolnegoDrogi(s.Z, s.Droga)) &&
                    (s.Analityka.startsWith(QLatin1String("ORDZU.Podatnik.")) ||
                     s.Analityka.startsWith(QLatin1String("ORDZU.Malzonek.")));
         }},
        // As on the return: the strike-outs follow the identification number.
        {"skreślenie NIP/PESEL idzie za numerem identyfikacyjnym", cDaneOsob,
         [](const TSprawaZal& s) {
             return s.Analityka.endsWith(QLatin1String(".SkreslenieNIP.Logiczny")) ||
                    s.Analityka.endsWith(QLatin1String(".SkresleniePESEL.Logiczny"));
         }},
        // A later PIT/O of a return names the persons by their numbers only; the names and dates stand on
        // the first. An own PIT/O made from a joint one names the partner by the joint one.
        {"późniejszy PIT/O nazywa osoby numerami, własny z wspólnego także partnera", cCzescMalzonka,
         [](const TSprawaZal& s) {
             if (s.Rodzaj != PITO ||
                 !s.Analityka.contains(QLatin1String(".DaneIdentyfikacyjneOsobyFizycznej.")))
                 return false;
             // Split, each own PIT/O names its persons by what the joint one held for them.
             if (!s.Brak)
                 return ZWspolnegoDrogi(s.Z, s.Droga) &&
                        (s.Analityka.startsWith(
                             QLatin1String("PITO.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.")) ||
                         s.Analityka.startsWith(
                             QLatin1String("PITO.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.")));
             // A number typed otherwise on a later PIT/O gives way, through a joint return, to the person's
             // one number.
             if (s.Kopia > 0 && s.Analityka.endsWith(QLatin1String(".NumerID.Tekst")))
                 return ZWspolnegoDrogi(s.Z, s.Droga);
             return s.Kopia > 0;
         }},
        // A PIT/O carried to one taxpayer's or a single parent's return names no spouse.
        {"PIT/O zwrotu jednej osoby nie ma danych małżonka", cPrzejscia,
         [](const TSprawaZal& s) {
             const int na = Nogi(s.Droga).back();
             return s.Rodzaj == PITO && s.Brak && (na == 1 || na == 2) &&
                    s.Analityka.startsWith(QLatin1String("PITO.Malzonek.DaneIdentyfikacyjneOsobyFizycznej."));
         }},
        // The waiver of the spouse's data is no mark of a joint PIT/O (the program asks to clear it there):
        // the split gives an own PIT/O the persons' data and deductions, not the waiver, and the spouse's own
        // PIT/O shows her number where the joint one left it out under the waiver.
        {"zrzeczenie danych małżonka wspólnego PIT/O nie przechodzi na własny", cRozdzialPITO,
         [](const TSprawaZal& s) {
             if (s.Rodzaj != PITO || !ZWspolnegoDrogi(s.Z, s.Droga)) return false;
             return s.Brak
                        ? s.Analityka == QLatin1String("PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny")
                        : s.Zwrot == 1 && s.Analityka == QLatin1String("PITO.Podatnik."
                                                                       "DaneIdentyfikacyjneOsobyFizycznej."
                                                                       "NumerID.Tekst");
         }},
        // On a joint return the PIT/O names the taxpayer by his person's data, one on every form of his:
        // what she typed for him on her own annex stands there though she then left his data off hers, and
        // a number she typed for him on a later annex gives way to his one number.
        {"wspólny PIT/O nazywa podatnika jego danymi osoby", cDaneOsob,
         [](const TSprawaZal& s) {
             return s.Rodzaj == PITO && s.Z == 4 && Nogi(s.Droga).back() == 3 && s.Pole &&
                    !s.Pole->GetEmpty() &&
                    s.Analityka.startsWith(QLatin1String("PITO.Podatnik.DaneIdentyfikacyjneOsobyFizycznej."));
         }},
        // A joint return's PIT/O holds both spouses' data: her mark that she leaves the spouse's data off her
        // own annex stays with her own return.
        {"wspólny PIT/O nie pomija danych małżonka", cLaczenie,
         [](const TSprawaZal& s) {
             return s.Rodzaj == PITO && s.Brak && s.Z == 4 && Nogi(s.Droga).back() == 3 &&
                    s.Analityka == QLatin1String("PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny");
         }},
        // A box the source let the person type (no lock) that the target's annex computes: the target's
        // figure stands there.
        {"pole, które załącznik celu liczy, ma wartość celu", cKopiaWezla,
         [](const TSprawaZal& s) {
             return s.Brak && s.Pole && s.Pole->GetIsResultField() && !s.Pole->GetCalcLockByUser() &&
                    !(s.Wpis && s.Wpis->GetCalcLockByUser());
         }},
    };
    return reguly;
}

QString RegulaZalacznika(const TSprawaZal& pSprawa) {
    for (const TRegulaZal& r : RegulyZalacznikow())
        if (r.Dotyczy(pSprawa)) return QString::fromUtf8(r.Nazwa);
    return {};
}

// An annex box no typed box of the annex enables, with its reason.
struct TNieWlaczone {
    const char* Nazwa;
    const char* Zasada;
    std::function<bool(const QString& pKlucz)> Dotyczy;
};

const char* const cUlgaNaDzieci = "ulga na dzieci na PIT/O";

const std::vector<TNieWlaczone>& NieWlaczone() {
    static const std::vector<TNieWlaczone> reguly = {
        // The choice of the spouses' joint child relief is one of spouses apart (each with a PIT/O of
        // their own, the relief computed by the program): a settlement of another kind never enables it.
        {"wspólna ulga na dzieci małżonków jest tylko w rozliczeniu osobnym", cUlgaNaDzieci,
         [](const QString& pKlucz) { return pKlucz.contains(QLatin1String(".PITO_pp2UlgaNaDzieci.")); }},
        // The income condition of the relief for one child applies to an annex with one child: this walk
        // types
        // every child's block, the walk of decisions types it after one child.
        {"warunek dochodowy jednego dziecka wpisują decyzje PIT/O z jednym dzieckiem", cUlgaNaDzieci,
         [](const QString& pKlucz) {
             return pKlucz.startsWith(QLatin1String("PITO.PITO_pp3UlgaNaDzieci."));
         }},
    };
    return reguly;
}

QString RegulaNieWlaczonego(const QString& pKlucz) {
    for (const TNieWlaczone& r : NieWlaczone())
        if (r.Dotyczy(pKlucz)) return QString::fromUtf8(r.Nazwa);
    return {};
}

// Types every box of an annex one by one, the calculation running after each as it does for the user; a box
// that another one enables is typed once that one is.
// With pLiczone the boxes the program computes are left to it. The boxes of the field map no typed box
// enabled go to pNieWlaczone.
// With pRundami the calculation runs once after each round of the boxes typed, not after each box.
void WpiszZalacznik(const TIntfPtr<IDataTransferSet>& pSet, TDataTransferForm_* pZal, int pWariant,
                    bool pLiczone = false, std::vector<QString>* pNieWlaczone = nullptr,
                    bool pRundami = false) {
    std::vector<TPoleFormularza*> pola;
    for (int i = 0; i < pZal->Form()->ChildCount(); ++i)
        Pola(pZal->Form()->GetChilds(i), pola);
    std::set<TPoleFormularza*> wpisane;
    for (bool nowe = true; nowe;) {
        nowe = false;
        for (TPoleFormularza* p : pola) {
            if (wpisane.count(p) || !DoWpisania(pZal, p) || (pLiczone && p->GetIsResultField())) continue;
            Wpisz(p, pWariant);
            if (!pRundami) Licz(pSet);
            wpisane.insert(p);
            nowe = true;
        }
        if (pRundami) Licz(pSet);
    }
    if (pNieWlaczone)
        for (TPoleFormularza* p : pola)
            if (!wpisane.count(p) && !p->GetEnabled() && !Wybor(p))
                if (TDataTransferItem* item = Pozycja(pZal, p))
                    pNieWlaczone->push_back(Klucz(item->GetAnalytic()));
}

// A kind whose copies carry their number in the list: a person may own more than one.
bool NumerujeKopie(TDataTransferForm_* pZal) {
    std::vector<TPoleFormularza*> pola;
    for (int i = 0; i < pZal->Form()->ChildCount(); ++i)
        Pola(pZal->Form()->GetChilds(i), pola);
    for (TPoleFormularza* p : pola)
        if (p->ClassName().endsWith(QLatin1String("_NrZalacznika"))) return true;
    return false;
}

// Where an annex of a list stands: the return's person and the list's person.
using TLista = std::pair<int, int>;

// A start of the annex walk: the settlement, its kind, the return the annexes are typed on and the roads.
struct TStartZalacznikow {
    std::string Nazwa;
    std::function<TIntfPtr<IDataTransferSet>()> Utworz;
    int Rodzaj;
    int Zwrot; // the person of the return
    std::vector<int> Na;
    // A low income: the child relief of a PIT/O above the tax is paid back.
    bool ZwrotUlgi = false;
    // The joint return's annexes edited between the road's join and its split, each typed box in turn.
    bool Edycje = false;
    // A walk too long for one case goes in parts, each a case of its own that CTest spreads over the cores:
    // part Czesc of Czesci takes every Czesci-th edit of each annex from its Czesc-th; the start's own
    // checks, of no edit, are the first part's.
    int Czesc = 0, Czesci = 1;
};

// The additional refund of the child relief: each person's relief above the tax deducted, the refund due and
// its part from the spouse's own return, and the tax reduced by it.
TStan ZwrotUlgiNaDzieci(const TIntfPtr<IDataTransferSet>& pSet) {
    TStan s;
    for (int osoba : {0, 1})
        if (TDataTransferForm_* w = pSet ? Opakowanie(pSet, osoba ? kogo_malzonka : kogo_podatnika) : nullptr)
            for (const char* k : {"Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota",
                                  "Malzonek.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota",
                                  "PIT36PIT37_PrzyslugKwRoznicy.Kwota",
                                  "PIT36PIT37_PrzyslugKwRoznicy.PIT36PIT37_ppPrzyslugKwRoznicy.Kwota",
                                  "PIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy.Kwota"})
                if (TPoleFormularza* p = PoleKlucza(w, QString::fromLatin1(k)))
                    s[{osoba, QString::fromLatin1(k)}] = Tekst(p);
    return s;
}

// Where the annexes of a list of the start stand after the road: none when the target keeps none.
std::optional<TLista> CelListy(TLista pLista, bool pOsobowa, int pZ, int pNa) {
    for (int z = pZ; int na : Nogi(pNa)) {
        const int l = pOsobowa ? pLista.second : 0;
        if (na == 3)
            pLista = {0, l};
        else if (na == 4 && z == 3)
            pLista = {l, l};
        else if ((z == 4 && pLista.first == 1) || (z == 3 && l == 1))
            return std::nullopt; // her return's or her lists stay behind
        else
            pLista = {0, 0};
        z = na;
    }
    return pLista;
}

// The person part a box of an annex shared by both persons belongs to: 0 the return's own person, 1 the
// other, -1 the annex itself; pKlucz gives the same box's key in a part. A part is a person's column after
// the form's symbol, or a person's copy of a PIT/O choice ("_pod" the own person's, "_mal" the other's).
int CzescKlucza(const QString& pKlucz, std::function<QString(int)>* pKluczCzesci) {
    const qsizetype kropka = pKlucz.indexOf(QLatin1Char('.'));
    const QString symbol = pKlucz.left(kropka + 1), reszta = pKlucz.mid(kropka + 1);
    for (int o : {0, 1}) {
        const QLatin1String prefiks = o ? QLatin1String("Malzonek.") : QLatin1String("Podatnik.");
        if (reszta.startsWith(prefiks)) {
            if (pKluczCzesci)
                *pKluczCzesci = [symbol, r = reszta.mid(prefiks.size())](int pCzesc) {
                    return symbol + (pCzesc ? QStringLiteral("Malzonek.") : QStringLiteral("Podatnik.")) + r;
                };
            return o;
        }
    }
    for (const char* w : {"pp1UlgaNaDzieci", "pp3UlgaNaDzieci", "ppSposobObliczeniaUlgaArt27g"}) {
        const QString wybor = QStringLiteral("PITO.PITO_%1.PITO_%1_").arg(QLatin1String(w));
        for (int o : {0, 1}) {
            const QString kopia = wybor + (o ? QStringLiteral("mal.") : QStringLiteral("pod."));
            if (pKlucz.startsWith(kopia)) {
                if (pKluczCzesci)
                    *pKluczCzesci = [wybor, r = pKlucz.mid(kopia.size())](int pCzesc) {
                        return wybor + (pCzesc ? QStringLiteral("mal.") : QStringLiteral("pod.")) + r;
                    };
                return o;
            }
        }
    }
    return -1;
}

// Where a box of a shared annex of the return of person pZwrot stands after the road: the return and the key.
// A PIT/D and its PIT/2K travel whole: a split back gives them to the person who brought them to the join.
bool CalyZOsoba(TRyco_2022 pRodzaj) {
    return pRodzaj == PITD || pRodzaj == PIT2K;
}

// pCaly: an annex a split gives back whole to the own return of the person who brought it to the join.
// pBezZapisu: the joint return's annex was edited after the join, which ends the join's record of who brought
// it.
std::optional<std::pair<int, QString>> CelKluczaWspolnego(int pZwrot, const QString& pKlucz, int pZ, int pNa,
                                                          bool pCaly = false, bool pBezZapisu = false) {
    std::pair<int, QString> m{pZwrot, pKlucz};
    int przyniosl = -1; // the person whose own annex the join took
    for (int z = pZ; int na : Nogi(pNa)) {
        std::function<QString(int)> klucz;
        const int czesc = CzescKlucza(m.second, &klucz);
        if (na == 3) { // her own annex on the joint return: the persons exchanged
            if (z == 4 && !pBezZapisu) przyniosl = m.first;
            if (z == 4 && m.first == 1 && czesc >= 0) m.second = klucz(1 - czesc);
            m.first = 0;
        } else if (na == 4 && z == 3 && pCaly) {
            // One return of a settlement carries the PIT/D: made on the joint return it stays with the
            // return's own person, and her own return reads her part there.
            if (przyniosl >= 0) m = {przyniosl, przyniosl == 1 && czesc >= 0 ? klucz(1 - czesc) : m.second};
        } else if (na == 4 && z == 3) {
            if (czesc == 1) m = {1, klucz(0)};
        } else if ((z == 4 && m.first == 1) || (z == 3 && czesc == 1)) {
            return std::nullopt;
        }
        z = na;
    }
    return m;
}

// The kinds of annex lists of a return (an annex without model is none the user types), and the SSE-R's own.
std::vector<std::pair<TRyco_2022, bool>> RodzajeList(TDataTransferForm_* pW) {
    std::vector<std::pair<TRyco_2022, bool>> r;
    for (const TAnnexList& l : pW->AnnexLists())
        if (l.ModelList) r.push_back({l.Kind, l.PerPerson});
    return r;
}

// Every annex with what its person typed in a settlement, by return, list, kind and copy.
using TMiejsceZal = std::tuple<int, int, TRyco_2022, int, int>; // return, list, kind, copy, sub-copy (-1)
using TZalaczniki = std::map<TMiejsceZal, std::map<QString, QString>>;

// The figures an annex computes: its amounts and marks the program fills, by key.
std::map<QString, QString> Wyliczone(TDataTransferForm_* pW) {
    std::map<QString, QString> w;
    for (int i = 0; pW && i < pW->ItemCount(); ++i)
        if (TDataTransferItem* item = pW->Item(i))
            if (TPoleFormularza* p = item->PFBox();
                p && p->GetIsResultField() && !p->GetCalcLockByUser() && !Wybor(p) &&
                (dynamic_cast<TPFKwotowe*>(p) || dynamic_cast<TPFLogiczne*>(p)) &&
                !DaneOsobyZRekordu(item->GetAnalytic()))
                if (const QString t = Tekst(p); !t.isEmpty()) w[Klucz(item->GetAnalytic())] = t;
    return w;
}

TZalaczniki WszystkieZalaczniki(const TIntfPtr<IDataTransferSet>& pSet,
                                std::map<QString, QString> (*pCzytaj)(TDataTransferForm_*) = Wpisane) {
    TZalaczniki z;
    for (int zwrot : {0, 1}) {
        TDataTransferForm_* w = pSet ? Opakowanie(pSet, zwrot ? kogo_malzonka : kogo_podatnika) : nullptr;
        if (!w) continue;
        for (auto [rodzaj, osobowa] : RodzajeList(w))
            for (int lista : {0, 1}) {
                if (lista && !osobowa) break;
                for (int k = 0; k < w->AnnexCount(rodzaj, lista ? kogo_malzonka : kogo_podatnika); ++k) {
                    TDataTransferForm_* a =
                        w->GetAnnex(rodzaj, lista ? kogo_malzonka : kogo_podatnika, k, false);
                    if (!a) continue;
                    if (auto wpisane = pCzytaj(a); !wpisane.empty())
                        z[{zwrot, lista, rodzaj, k, -1}] = wpisane;
                    for (TRyco_2022 pod : {SSEA, SSERA})
                        for (int j = 0; a->AnnexList(pod) && j < a->AnnexCount(pod); ++j)
                            if (TDataTransferForm_* p = a->GetAnnex(pod, kogo_podatnika, j, false))
                                if (auto wpisane = pCzytaj(p); !wpisane.empty())
                                    z[{zwrot, lista, rodzaj, k, j + 100 * int(pod)}] = wpisane;
                }
            }
    }
    return z;
}

// The annex of a place in a settlement.
TDataTransferForm_* Zalacznik(const TIntfPtr<IDataTransferSet>& pSet, const TMiejsceZal& pMiejsce) {
    const auto [zwrot, lista, rodzaj, k, j] = pMiejsce;
    TDataTransferForm_* w = Opakowanie(pSet, zwrot ? kogo_malzonka : kogo_podatnika);
    TDataTransferForm_* a =
        w ? w->GetAnnex(rodzaj, lista ? kogo_malzonka : kogo_podatnika, k, false) : nullptr;
    if (!a || j < 0) return a;
    const auto pod = TRyco_2022(j / 100);
    return a->AnnexList(pod) ? a->GetAnnex(pod, kogo_podatnika, j % 100, false) : nullptr;
}

// The typed box of the start that belongs at a place of the target: the same annex copy and key, the key
// read back through the road where the persons of a shared annex change sides.
TPoleFormularza* Wpis(const TIntfPtr<IDataTransferSet>& pStart,
                      const std::map<TMiejsceZal, std::map<QString, QString>>& pPrzed,
                      const TMiejsceZal& pCel, const QString& pKlucz, int pZ, int pNa) {
    for (const auto& [m, wpisane] : pPrzed) {
        if (std::get<2>(m) != std::get<2>(pCel) || std::get<3>(m) != std::get<3>(pCel) ||
            std::get<4>(m) != std::get<4>(pCel))
            continue;
        for (const auto& [analityka, tekst] : wpisane) {
            auto gdzie = CelKluczaWspolnego(std::get<0>(m), analityka, pZ, pNa, CalyZOsoba(std::get<2>(m)));
            if (analityka == pKlucz || (gdzie && gdzie->second == pKlucz))
                if (TDataTransferForm_* a = Zalacznik(pStart, m)) return PoleKlucza(a, analityka);
        }
    }
    return nullptr;
}

// The annex of a place in a settlement made directly, added with the copies before it (a PIT/BR after its
// PIT/B, a PIT/2K after its PIT/D).
TDataTransferForm_* NowyZalacznik(const TIntfPtr<IDataTransferSet>& pSet, const TMiejsceZal& pMiejsce) {
    const auto [zwrot, lista, rodzaj, k, j] = pMiejsce;
    TDataTransferForm_* w = Opakowanie(pSet, zwrot ? kogo_malzonka : kogo_podatnika);
    const TKogoDanePIT osoba = lista ? kogo_malzonka : kogo_podatnika;
    if (!w) return nullptr;
    if (rodzaj == PITBR && !w->GetAnnex(PITB, osoba, 0, false)) w->GetAnnex(PITB, osoba, 0, true);
    if (rodzaj == PIT2K && !w->GetAnnex(PITD, osoba, 0, false)) w->GetAnnex(PITD, osoba, 0, true);
    TDataTransferForm_* a = nullptr;
    for (int i = 0; i <= k; ++i)
        a = w->GetAnnex(rodzaj, osoba, i, true);
    if (!a || j < 0) return a;
    const auto pod = TRyco_2022(j / 100);
    TDataTransferForm_* p = nullptr;
    for (int i = 0; a->AnnexList(pod) && i <= j % 100; ++i)
        p = a->GetAnnex(pod, kogo_podatnika, i, true);
    return p;
}

// The items of a form by key, the first item of a key standing for it, as ElementKlucza finds them. Items are
// only ever added to a form, each with its path for good: a look-up reads only the items added since the
// last.
class TKluczeFormy {
public:
    explicit TKluczeFormy(TDataTransferForm_* pW) : FW(pW) {}
    TPoleFormularza* Pole(const QString& pKlucz) {
        for (const int ile = FW ? FW->ItemCount() : 0; FCzytane < ile; ++FCzytane)
            if (TDataTransferItem* item = FW->Item(FCzytane))
                FPozycje.try_emplace(Klucz(item->GetAnalytic()), item);
        const auto it = FPozycje.find(pKlucz);
        return it != FPozycje.end() ? it->second->PFBox() : nullptr;
    }

private:
    TDataTransferForm_* FW;
    int FCzytane = 0;
    std::map<QString, TDataTransferItem*> FPozycje;
};

// What was typed in an annex, its number first: the number says whether the annex's rows are computed at all
// (a PIT/O other than the first computes none), and the walk types it before the rows, as it stands before
// them in the annex.
std::vector<std::pair<QString, QString>> NumerNajpierw(TKluczeFormy& pZal,
                                                       const std::map<QString, QString>& pWpisane) {
    std::vector<std::pair<QString, QString>> w(pWpisane.begin(), pWpisane.end());
    const auto numer = [&pZal](const std::pair<QString, QString>& pWpis) {
        TPoleFormularza* p = pZal.Pole(pWpis.first);
        return p && p->ClassName().endsWith(QLatin1String("_NrZalacznika"));
    };
    std::stable_partition(w.begin(), w.end(), numer);
    return w;
}

// The target kind made directly from what was typed alone (the persons' records and the returns' boxes as
// Wprost makes them), each annex added where it belongs and its values typed as the person types them: a
// box once another one enables it. The places in pLiczy are left to the target's computation.
TIntfPtr<IDataTransferSet> WprostZalacznikow(const TIntfPtr<IDataTransferSet>& pStart,
                                             const TIntfPtr<IDataTransferSet>& pCel, int pZ, int pNa,
                                             const TZalaczniki& pOczekiwane,
                                             const std::set<std::pair<TMiejsceZal, QString>>& pLiczy,
                                             std::vector<std::string>& pNieWpisane) {
    TIntfPtr<IDataTransferSet> set =
        Wprost(pStart, pCel, Nogi(pNa).back(), BazaDrogi(Stan(pStart), pZ, pNa, pCel));
    for (const auto& [m, wpisane] : pOczekiwane) {
        TDataTransferForm_* a = NowyZalacznik(set, m);
        Licz(set);
        if (!a) {
            pNieWpisane.push_back("załącznik " + std::to_string(int(std::get<2>(m))) + " nie daje się dodać");
            continue;
        }
        std::set<QString> gotowe, przyjete;
        TKluczeFormy klucze(a);
        const std::vector<std::pair<QString, QString>> kolejne = NumerNajpierw(klucze, wpisane);
        for (bool nowe = true; nowe;) {
            nowe = false;
            for (const auto& [klucz, tekst] : kolejne) {
                if (gotowe.count(klucz) || pLiczy.count({m, klucz})) continue;
                TPoleFormularza* q = klucze.Pole(klucz);
                if (!q || !DoWpisania(a, q)) continue;
                Ustaw(q, tekst);
                Licz(set);
                gotowe.insert(klucz);
                if (Tekst(q) == tekst) przyjete.insert(klucz);
                nowe = true;
            }
        }
        // A box that took what was typed and lost it to a box typed later is typed once more, as the person
        // corrects it: each share of a PIT/D total typed sets the other one to the rest.
        for (int runda = 0; runda < 3; ++runda) {
            bool zmiana = false;
            for (auto it = przyjete.begin(); it != przyjete.end();) {
                TPoleFormularza* q = klucze.Pole(*it);
                if (!q || Tekst(q) == wpisane.at(*it)) {
                    ++it;
                    continue;
                }
                Ustaw(q, wpisane.at(*it));
                Licz(set);
                zmiana = true;
                // What the form composes anew (a footer line) is not typed again.
                it = Tekst(q) == wpisane.at(*it) ? std::next(it) : przyjete.erase(it);
            }
            if (!zmiana) break;
        }
        for (const auto& [klucz, tekst] : wpisane)
            if (!gotowe.count(klucz) && !pLiczy.count({m, klucz})) pNieWpisane.push_back(klucz.toStdString());
    }
    return set;
}

// The keys either map holds.
template <class TMapa> std::set<typename TMapa::key_type> KluczeObu(const TMapa& pA, const TMapa& pB) {
    std::set<typename TMapa::key_type> klucze;
    for (const TMapa* mapa : {&pA, &pB})
        for (const auto& [k, w] : *mapa)
            klucze.insert(k);
    return klucze;
}

// What one settlement's annexes hold otherwise than another's.
void RozneZalaczniki(const TZalaczniki& pJest, const TZalaczniki& pMa, const std::string& pOpis,
                     const std::string& pDrugi, std::vector<std::string>& pBledy) {
    for (const TMiejsceZal& m : KluczeObu(pJest, pMa)) {
        const auto a = pJest.count(m) ? pJest.at(m) : std::map<QString, QString>();
        const auto b = pMa.count(m) ? pMa.at(m) : std::map<QString, QString>();
        if (a == b) continue;
        for (const QString& k : KluczeObu(a, b)) {
            const QString x = a.count(k) ? a.at(k) : QString(), y = b.count(k) ? b.at(k) : QString();
            if (x != y && (pDrugi != "eksport" || !DaneOsobyZRekordu(k)))
                pBledy.push_back(pOpis + " załącznik " + std::to_string(int(std::get<2>(m))) + " " +
                                 std::to_string(std::get<0>(m)) + "/" + std::to_string(std::get<1>(m)) +
                                 " nr " + std::to_string(std::get<3>(m) + 1) + " " + k.toStdString() +
                                 " = '" + x.toStdString() + "', " + pDrugi + " '" + y.toStdString() + "'");
        }
    }
}

// The export's conversion at the end of a road; a road that gives no set is a finding.
TIntfPtr<IDataTransferSet>
CelDrogi(const TIntfPtr<IDataTransferSet>& pSet, int pNa, TZrobione& pZrobione, const std::string& pDroga,
         std::vector<std::string>& pBledy,
         const std::function<void(const TIntfPtr<IDataTransferSet>&)>& pPoLaczeniu = {}) {
    TIntfPtr<IDataTransferSet> cel = Cel(pSet, pNa, pZrobione, TDroga::Eksport, pPoLaczeniu);
    if (!cel) pBledy.push_back(pDroga + ": brak zestawu");
    return cel;
}

// The edits of the joint return's annexes between the steps of a road: defined with their tests at the end.
struct TEdycjaZal;
std::vector<std::pair<int, std::shared_ptr<TEdycjaZal>>>
DrogiZalacznikow(const TStartZalacznikow& pStart, const TZalaczniki& pPrzed,
                 const std::map<TRyco_2022, bool>& pOsobowe, bool pLiczone);
std::function<void(const TIntfPtr<IDataTransferSet>&)>
PoLaczeniuZal(const std::shared_ptr<TEdycjaZal>& pEdycja);
bool Edytowany(const TEdycjaZal* pEdycja);
std::string OpisEdycji(const TEdycjaZal* pEdycja);
TZalaczniki BezEdytowanego(const TZalaczniki& pPrzed, const TEdycjaZal* pEdycja);
void DodajEdycje(TZalaczniki& pOczekiwane, TEdycjaZal* pEdycja);
void ZEdycjiZal(TSprawaZal& pSprawa, const TEdycjaZal* pEdycja, const TMiejsceZal& pMiejsce);
bool KonczyZapis(const TEdycjaZal* pEdycja, TRyco_2022 pRodzaj);
bool UdzialZdjetyBezZapisu(const TEdycjaZal* pEdycja, const TMiejsceZal& pZrodlo, const QString& pKlucz);
void ZWyborowPary(TZalaczniki& pOczekiwane, const TEdycjaZal* pEdycja);

// Every annex kind of a return, typed in a settlement of its own: every box of an annex (an annex travels
// whole), of a second copy of each kind that numbers its copies with other values, and of the SSE-R's own
// annexes; after each road the copies' values stand in the target's copies of the same list and index, and in
// no other annex of any return of the target.
void SprawdzZalaczniki(const TStartZalacznikow& pStart, int pOsoba, bool pWspolne,
                       std::vector<std::string>& pBledy, int& pPol, int& pDrugich) {
    const TKogoDanePIT osoba = pOsoba ? kogo_malzonka : kogo_podatnika;
    const TKogoDanePIT zwrot = pStart.Zwrot ? kogo_malzonka : kogo_podatnika;
    TIntfPtr<IDataTransferSet> wzor = pStart.Utworz();
    ASSERT_TRUE(wzor && Opakowanie(wzor, zwrot)) << pStart.Nazwa;
    std::map<TRyco_2022, bool> osobowe;
    for (auto [rodzaj, osobowa] : RodzajeList(Opakowanie(wzor, zwrot)))
        osobowe[rodzaj] = osobowa;
    for (auto [rodzaj, osobowa] : RodzajeList(Opakowanie(wzor, zwrot)))
        for (bool liczone : {false, true}) {
            if (osobowa == pWspolne || (!osobowa && pOsoba)) continue; // a shared list is walked once
            const bool wlasne = pStart.Czesc == 0;                     // the start's own checks
            if (liczone && !wlasne && pStart.Edycje) continue; // a start the program computes has no edits
            TIntfPtr<IDataTransferSet> set = pStart.Utworz();
            TDataTransferForm_* w = Opakowanie(set, zwrot);
            // A PIT/BR follows the person's PIT/B, a PIT/2K a PIT/D.
            if (rodzaj == PITBR) ASSERT_TRUE(w->GetAnnex(PITB, osoba, 0, true));
            if (rodzaj == PIT2K) ASSERT_TRUE(w->GetAnnex(PITD, osoba, 0, true));
            TDataTransferForm_* zal = w->GetAnnex(rodzaj, osoba, 0, true);
            const std::string nazwa = pStart.Nazwa + " " + std::to_string(int(rodzaj)) +
                                      (pOsoba ? " małżonka" : "") +
                                      (liczone ? " (liczone przez program)" : "");
            if (!zal || !zal->Form()) {
                pBledy.push_back(nazwa + ": nie daje się dodać");
                continue;
            }
            Licz(set);
            std::vector<TDataTransferForm_*> kopie{zal};
            if (NumerujeKopie(zal)) {
                TDataTransferForm_* druga = w->GetAnnex(rodzaj, osoba, 1, true);
                ASSERT_TRUE(druga && druga->Form() && druga != zal) << nazwa << ": drugi nie daje się dodać";
                kopie.push_back(druga);
                ++pDrugich;
                Licz(set);
            }
            std::vector<QString> nieWlaczone;
            for (size_t k = 0; k < kopie.size(); ++k)
                WpiszZalacznik(set, kopie[k], int(k), liczone, liczone ? nullptr : &nieWlaczone);
            for (const QString& k : nieWlaczone)
                if (wlasne && RegulaNieWlaczonego(k).isEmpty())
                    pBledy.push_back(nazwa + " " + k.toStdString() + ": nie wpisane i bez reguły");
            // The SSE-R's own annexes, typed after it.
            if (rodzaj == SSER)
                for (TRyco_2022 pod : {SSEA, SSERA}) {
                    if (TDataTransferForm_* p = zal->GetAnnex(pod, kogo_podatnika, 0, true)) {
                        Licz(set);
                        WpiszZalacznik(set, p, 0, liczone);
                    } else {
                        pBledy.push_back(nazwa + ": załącznik " + std::to_string(int(pod)) +
                                         " nie daje się dodać");
                    }
                }
            const auto przed = WszystkieZalaczniki(set);
            for (const auto& [m, wpisane] : przed)
                pPol += int(wpisane.size());
            if (przed.empty()) pBledy.push_back(nazwa + ": nic nie przyjęło wpisu");
            // The child relief the tax leaves unused is paid back: the difference and the refund.
            if (wlasne && pStart.ZwrotUlgi && rodzaj == PITO) {
                const TStan zwrot = ZwrotUlgiNaDzieci(set);
                for (const char* k : {"Podatnik.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota",
                                      "PIT36PIT37_PrzyslugKwRoznicy.Kwota"}) {
                    const auto it = zwrot.find({pStart.Zwrot, QString::fromLatin1(k)});
                    const QString t = it == zwrot.end() ? QString() : it->second;
                    if (t.toDouble() <= 0)
                        pBledy.push_back(nazwa + ": nie zwraca ulgi na dzieci " + k + " = '" +
                                         t.toStdString() + "'");
                }
            }
            if (wlasne && kopie.size() > 1 && Wpisane(kopie[0]) == Wpisane(kopie[1]))
                pBledy.push_back(nazwa + ": obie kopie mają te same wartości");
            // The same data typed straight into the start's own kind computes the start's figures: the
            // comparison below reads what the conversion changed, not how the data was typed.
            if (wlasne) {
                std::vector<std::string> nieWpisane;
                TIntfPtr<IDataTransferSet> wprost =
                    WprostZalacznikow(set, set, pStart.Rodzaj, pStart.Rodzaj, przed, {}, nieWpisane);
                Rozne(Liczby(set), Liczby(wprost), nazwa + " wpisany wprost w swój rodzaj liczy", pBledy,
                      "wpisane wprost");
                if (pStart.ZwrotUlgi)
                    Rozne(ZwrotUlgiNaDzieci(set), ZwrotUlgiNaDzieci(wprost),
                          nazwa + " wpisany wprost w swój rodzaj liczy", pBledy, "wpisane wprost");
                RozneZalaczniki(WszystkieZalaczniki(set, Wyliczone), WszystkieZalaczniki(wprost, Wyliczone),
                                nazwa + " wpisany wprost w swój rodzaj liczy", "wpisane wprost", pBledy);
            }
            const auto drogi = DrogiZalacznikow(pStart, przed, osobowe, liczone);
            for (size_t nrDrogi = size_t(pStart.Czesc); nrDrogi < drogi.size();
                 nrDrogi += size_t(pStart.Czesci)) {
                const auto& drogaEdycji = drogi[nrDrogi];
                const int na = drogaEdycji.first;
                const std::shared_ptr<TEdycjaZal>& edycja = drogaEdycji.second;
                TZrobione zrobione, zrobioneRozliczenia;
                const auto poLaczeniu = PoLaczeniuZal(edycja);
                TIntfPtr<IDataTransferSet> cel = CelDrogi(
                    set, na, zrobione, nazwa + " po zmianie na " + std::to_string(na), pBledy, poLaczeniu);
                const std::string droga =
                    nazwa + OpisEdycji(edycja.get()) + " po zmianie na " + std::to_string(na);
                if (!cel) continue;
                // A box the joint return gives no edit is walked on the road without one.
                if (edycja && !Edytowany(edycja.get())) continue;
                // What the road gives, read once: nothing below changes it.
                const TZalaczniki jest = WszystkieZalaczniki(cel),
                                  wyliczoneCelu = WszystkieZalaczniki(cel, Wyliczone);
                const TStan liczbyCelu = Liczby(cel);
                // The settlement's own change of kind gives what the export gives.
                if (TIntfPtr<IDataTransferSet> r =
                        Cel(set, na, zrobioneRozliczenia, TDroga::Rozliczenie, poLaczeniu)) {
                    const std::string opis = nazwa + " po zmianie rozliczenia na " + std::to_string(na);
                    RozneZalaczniki(WszystkieZalaczniki(r), jest, opis + " ma", "eksport", pBledy);
                    RozneZalaczniki(WszystkieZalaczniki(r, Wyliczone), wyliczoneCelu, opis + " liczy",
                                    "eksport", pBledy);
                    Rozne(Stan(r), Stan(cel), opis + " ma", pBledy);
                    Rozne(Liczby(r), liczbyCelu, opis + " liczy", pBledy);
                    if (pStart.ZwrotUlgi)
                        Rozne(ZwrotUlgiNaDzieci(r), ZwrotUlgiNaDzieci(cel), opis + " liczy", pBledy);
                } else {
                    pBledy.push_back(nazwa + " po zmianie rozliczenia na " + std::to_string(na) +
                                     ": brak zestawu");
                }
                // The places a rule excuses where the target computes the box: typed straight they compute
                // too.
                std::set<std::pair<TMiejsceZal, QString>> liczy;
                // Where each typed annex should stand.
                std::map<TMiejsceZal, std::map<QString, QString>> oczekiwane;
                for (const auto& [m, wpisane] : BezEdytowanego(przed, edycja.get())) {
                    const auto [r, l, kind, k, j] = m;
                    if (!osobowe[kind]) { // box by box: each person's part goes with its person
                        bool jej = false;
                        const bool bezZapisu = KonczyZapis(edycja.get(), kind);
                        for (const auto& [analityka, tekst] : wpisane)
                            if (UdzialZdjetyBezZapisu(edycja.get(), m, analityka))
                                continue;
                            else if (auto gdzie = CelKluczaWspolnego(r, analityka, pStart.Rodzaj, na,
                                                                     CalyZOsoba(kind), bezZapisu)) {
                                oczekiwane[{gdzie->first, 0, kind, k, j}][gdzie->second] = tekst;
                                jej = jej || gdzie->first == 1;
                            }
                        // The spouse's own copy of a split takes the annex's own boxes too.
                        if (jej)
                            for (const auto& [analityka, tekst] : wpisane)
                                if (CzescKlucza(analityka, nullptr) < 0)
                                    oczekiwane[{1, 0, kind, k, j}][analityka] = tekst;
                        continue;
                    }
                    std::optional<TLista> gdzie = CelListy({r, l}, true, pStart.Rodzaj, na);
                    if (gdzie) oczekiwane[{gdzie->first, gdzie->second, kind, k, j}] = wpisane;
                }
                DodajEdycje(oczekiwane, edycja.get());
                ZWyborowPary(oczekiwane, edycja.get());
                for (const auto& [m, wpisane] : oczekiwane) {
                    auto it = jest.find(m);
                    const std::map<QString, QString> po =
                        it == jest.end() ? std::map<QString, QString>() : it->second;
                    const std::string gdzie =
                        " " + std::to_string(std::get<0>(m)) + "/" + std::to_string(std::get<1>(m)) + " nr " +
                        std::to_string(std::get<3>(m) + 1) +
                        (std::get<4>(m) >= 0 ? " pod " + std::to_string(std::get<4>(m)) : "");
                    TDataTransferForm_* zalCelu = Zalacznik(cel, m);
                    const TMiejsceZal miejsce = m;
                    const auto sprawa = [&](const QString& pAnalityka, bool pBrak) {
                        TSprawaZal s{pAnalityka, std::get<2>(miejsce), pStart.Rodzaj, na,
                                     pBrak,      std::get<0>(miejsce)};
                        s.Kopia = std::get<3>(miejsce);
                        s.Pole = zalCelu ? PoleKlucza(zalCelu, pAnalityka) : nullptr;
                        s.Wpis = Wpis(set, przed, miejsce, pAnalityka, pStart.Rodzaj, na);
                        ZEdycjiZal(s, edycja.get(), miejsce);
                        s.BezZapisu = KonczyZapis(edycja.get(), std::get<2>(miejsce));
                        return s;
                    };
                    for (const auto& [analityka, tekst] : wpisane) {
                        auto t = po.find(analityka);
                        const QString ma = t == po.end() ? QString() : t->second;
                        if (ma == tekst) continue;
                        const TSprawaZal s = sprawa(analityka, true);
                        if (RegulaZalacznika(s).isEmpty())
                            pBledy.push_back(droga + gdzie + ": " + analityka.toStdString() + " ma '" +
                                             ma.toStdString() + "' zamiast '" + tekst.toStdString() + "'");
                        else if (s.Pole && s.Pole->GetIsResultField() && !s.Pole->GetCalcLockByUser())
                            liczy.insert({miejsce, analityka});
                    }
                    for (const auto& [analityka, tekst] : po)
                        if (!wpisane.count(analityka) && RegulaZalacznika(sprawa(analityka, false)).isEmpty())
                            pBledy.push_back(droga + gdzie + ": także " + analityka.toStdString() + " = '" +
                                             tekst.toStdString() + "'");
                }
                // Nowhere else: no other annex of any return holds what a person typed. The payment orders of
                // a joint return are the return's: each own PIT-37 of a split takes them.
                for (const auto& [m, wpisane] : jest)
                    if (!oczekiwane.count(m) &&
                        !(std::get<2>(m) == USPW1 && Nogi(na).back() == 4 &&
                          ZWspolnegoDrogi(pStart.Rodzaj, na) && !PIT36(cel, std::get<0>(m))))
                        pBledy.push_back(droga + ": także załącznik " + std::to_string(int(std::get<2>(m))) +
                                         " " + std::to_string(std::get<0>(m)) + "/" +
                                         std::to_string(std::get<1>(m)) + " nr " +
                                         std::to_string(std::get<3>(m) + 1) + " (" +
                                         std::to_string(wpisane.size()) + " pól)");
                // The same data typed straight into the target kind computes the same figures: the returns'
                // and every annex's.
                std::vector<std::string> nieWpisane;
                TIntfPtr<IDataTransferSet> wprost =
                    WprostZalacznikow(set, cel, pStart.Rodzaj, na, oczekiwane, liczy, nieWpisane);
                // The mark of no spouse follows the kind of the settlement, as on the return.
                for (const std::string& n : nieWpisane)
                    if (n.find("PodatnBezMalzonk") == std::string::npos)
                        pBledy.push_back(droga + ": wpisane wprost nie przyjmuje " + n);
                Rozne(liczbyCelu, Liczby(wprost), droga + " liczy", pBledy, "wpisane wprost");
                if (pStart.ZwrotUlgi)
                    Rozne(ZwrotUlgiNaDzieci(cel), ZwrotUlgiNaDzieci(wprost), droga + " liczy", pBledy,
                          "wpisane wprost");
                // Of the annexes where something typed belongs or which the same data typed straight has.
                TZalaczniki zWyliczonych = wyliczoneCelu,
                            liczbyWprost = WszystkieZalaczniki(wprost, Wyliczone);
                std::erase_if(zWyliczonych, [&](const auto& z) {
                    return !oczekiwane.count(z.first) && !liczbyWprost.count(z.first);
                });
                RozneZalaczniki(zWyliczonych, liczbyWprost, droga + " liczy", "wpisane wprost", pBledy);
            }
        }
}

void Zglos(const std::vector<std::string>& pBledy, int pPol) {
    std::string tekst;
    for (const std::string& b : pBledy)
        tekst += b + "\n";
    EXPECT_EQ(pBledy.size(), 0u) << pBledy.size() << " z " << pPol << "\n" << tekst;
}

void SprawdzWszystkieZalaczniki(const TStartZalacznikow& pStart, std::initializer_list<int> pOsoby,
                                bool pWspolne = false) {
    std::vector<std::string> bledy;
    int pol = 0, drugich = 0;
    for (int osoba : pOsoby)
        SprawdzZalaczniki(pStart, osoba, pWspolne, bledy, pol, drugich);
    if (pStart.Czesc == 0) EXPECT_GE(drugich, pWspolne ? 1 : 3);
    Zglos(bledy, pol);
}

// Each person's revenue from employment, so that what is typed reaches the tax figures: his in the 32 %
// band (on a joint return too), hers with a tax well above every relief the walk types; a low income where
// a relief is paid back beyond the tax.
const QString cPrzychodJego = QStringLiteral("170000"), cPrzychodJej = QStringLiteral("90000"),
              cPrzychodNiski = QStringLiteral("20000");
const QString cKluczPrzychodu = QStringLiteral("PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota");
const std::pair<QString, QString> cSkladkiNiskie[] = {
    {QStringLiteral("Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                    "ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a.Kwota"),
     QStringLiteral("2742")},
    {QStringLiteral("Podatnik.PIT36PIT37_SkladNaUbezpSpoleczIZdrow.PIT36PIT37_"
                    "ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow.Kwota"),
     QStringLiteral("1553")}};

TIntfPtr<IDataTransferSet> Przychody(const TIntfPtr<IDataTransferSet>& pSet, bool pNiski = false) {
    for (int o : {0, 1})
        if (TDataTransferForm_* w = pSet ? Opakowanie(pSet, o ? kogo_malzonka : kogo_podatnika) : nullptr) {
            if (TPoleFormularza* p = PoleKlucza(w, QStringLiteral("Podatnik.") + cKluczPrzychodu))
                Ustaw(p, pNiski ? cPrzychodNiski : o ? cPrzychodJej : cPrzychodJego);
            // The contributions of the low income, which cap the refund of the child relief.
            if (pNiski)
                for (const auto& [klucz, kwota] : cSkladkiNiskie)
                    if (TPoleFormularza* p = PoleKlucza(w, klucz)) Ustaw(p, kwota);
            if (TPoleFormularza* p = PoleKlucza(w, QStringLiteral("Malzonek.") + cKluczPrzychodu);
                p && Obj(pSet)->GetRodzajRozliczenia() == 3)
                Ustaw(p, cPrzychodJej);
            Licz(pSet);
        }
    return pSet;
}

TIntfPtr<IDataTransferSet> Wspolny(TRodzajPowiazan pRodzaj) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    return set->GetPITSkala(kogo_podatnika, true, pRodzaj) ? Przychody(set) : nullptr;
}

// One taxpayer's or a single parent's return.
TIntfPtr<IDataTransferSet> Jeden(int pRodzaj, TRodzajPowiazan pZwrot, bool pNiski = false) {
    TIntfPtr<IDataTransferSet> set = Nowy(uint8_t(pRodzaj));
    return set->GetPITSkala(kogo_podatnika, true, pZwrot) ? Przychody(set, pNiski) : nullptr;
}

// Spouses apart with their own returns of the kinds given (rp_Default: none).
TIntfPtr<IDataTransferSet> Osobno(TRodzajPowiazan pJego, TRodzajPowiazan pJej) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    if (pJego != rp_Default && !set->GetPITSkala(kogo_podatnika, true, pJego)) return nullptr;
    if (pJej != rp_Default && !set->GetPITSkala(kogo_malzonka, true, pJej)) return nullptr;
    return Przychody(set);
}

// A joint return made by joining the two own returns.
TIntfPtr<IDataTransferSet> Polaczony(TRodzajPowiazan pJego, TRodzajPowiazan pJej) {
    TIntfPtr<IDataTransferSet> set = Osobno(pJego, pJej);
    return set ? Konwertuj(set, 3) : nullptr;
}

void SprawdzStart(const TStart& pStart, std::set<std::string>* pZostawione = nullptr) {
    std::vector<std::string> bledy;
    int pol = 0;
    Przejdz(pStart, bledy, pol, pZostawione);
    if (!pStart.Oba) PrzejdzModel(pStart, bledy, pol);
    Zglos(bledy, pol);
}

auto Osoby(std::initializer_list<int> pOsoby) {
    std::set<int> o(pOsoby);
    return [o](int pOsoba) { return o.count(pOsoba) > 0; };
}

// The same data typed straight computes what the walk's typing did: a PIT/O the person numbered 7 (a further
// annex, whose rows nothing computes) before typing her art. 27g row and relief keeps them as typed, not as
// the first annex's figures, however the keys of what was typed sort.
TEST(KonwerterKazdePole, WpisaneWprostNumerujePITOPrzedJegoWierszami) {
    TIntfPtr<IDataTransferSet> set = Wspolny(rp_PIT36);
    TDataTransferForm_* o =
        set ? Opakowanie(set, kogo_podatnika)->GetAnnex(PITO, kogo_podatnika, 0, true) : nullptr;
    ASSERT_TRUE(o);
    Licz(set);
    for (const char* k : {"PITO.PITO_NrZalacznika.Liczba", "PITO.Malzonek.PITO_UlgaArt27g.Kwota",
                          "PITO.Malzonek.PITO_UlgaArt27g.PITO_pp1UlgaArt27g.Kwota"}) {
        TPoleFormularza* p = PoleKlucza(o, QString::fromLatin1(k));
        ASSERT_TRUE(p) << k;
        Wpisz(p);
        Licz(set);
    }
    const TZalaczniki wpisane = WszystkieZalaczniki(set);
    std::vector<std::string> nieWpisane;
    TIntfPtr<IDataTransferSet> wprost = WprostZalacznikow(set, set, 3, 3, wpisane, {}, nieWpisane);
    std::vector<std::string> bledy;
    RozneZalaczniki(WszystkieZalaczniki(wprost), wpisane, "wpisane wprost ma", "wpisane", bledy);
    RozneZalaczniki(WszystkieZalaczniki(wprost, Wyliczone), WszystkieZalaczniki(set, Wyliczone),
                    "wpisane wprost liczy", "start", bledy);
    std::string tekst;
    for (const std::string& b : bledy)
        tekst += b + "\n";
    EXPECT_TRUE(bledy.empty()) << tekst;
}

// The annexes of a joint return: both persons' lists and the shared ones, split, to one taxpayer, to a single
// parent and split and joined back.
TEST(KonwerterKazdePole, ZalacznikowZwrotuWspolnego) {
    SprawdzWszystkieZalaczniki({"wspólny PIT-36", [] { return Wspolny(rp_PIT36); }, 3, 0, {4, 1, 2, 343}},
                               {0, 1});
}

// The annexes of each own return apart: joined, and of his to one taxpayer and to a single parent.
TEST(KonwerterKazdePole, ZalacznikowZwrotuPodatnikaOsobno) {
    SprawdzWszystkieZalaczniki(
        {"jego PIT-36 osobno", [] { return Osobno(rp_PIT36, rp_PIT37); }, 4, 0, {3, 1, 2, 434}}, {0});
}

TEST(KonwerterKazdePole, ZalacznikowZwrotuMalzonkaOsobno) {
    SprawdzWszystkieZalaczniki(
        {"jej PIT-36 osobno", [] { return Osobno(rp_PIT37, rp_PIT36); }, 4, 1, {3, 434}}, {1});
}

// The annexes both persons of a return share (PIT/D, PIT/2K, PIT/O, ORD-ZU, USPW): each person's part goes
// with its person, split, to one taxpayer, to a single parent and split and joined back.
TEST(KonwerterKazdePole, ZalacznikowWspolnychZwrotuWspolnego) {
    SprawdzWszystkieZalaczniki({"wspólny PIT-36", [] { return Wspolny(rp_PIT36); }, 3, 0, {4, 1, 2, 343}},
                               {0}, true);
}

// His shared annexes: joined, and to one taxpayer and to a single parent.
TEST(KonwerterKazdePole, ZalacznikowWspolnychZwrotuPodatnikaOsobno) {
    SprawdzWszystkieZalaczniki(
        {"jego PIT-36 osobno", [] { return Osobno(rp_PIT36, rp_PIT37); }, 4, 0, {3, 1, 2, 434}}, {0}, true);
}

// Her shared annexes joined into the joint return's.
TEST(KonwerterKazdePole, ZalacznikowWspolnychZwrotuMalzonkaOsobno) {
    SprawdzWszystkieZalaczniki(
        {"jej PIT-36 osobno", [] { return Osobno(rp_PIT37, rp_PIT36); }, 4, 1, {3, 434}}, {0}, true);
}

// One taxpayer's shared annexes: to the joint kind and apart, and back.
TEST(KonwerterKazdePole, ZalacznikowWspolnychJednegoPodatnika) {
    SprawdzWszystkieZalaczniki(
        {"jednego podatnika PIT-36", [] { return Jeden(1, rp_PIT36); }, 1, 0, {2, 3, 4, 131}}, {0}, true);
}

// The annexes of one taxpayer's return: to the joint kind and apart, and back.
TEST(KonwerterKazdePole, ZalacznikowJednegoPodatnika) {
    SprawdzWszystkieZalaczniki(
        {"jednego podatnika PIT-36", [] { return Jeden(1, rp_PIT36); }, 1, 0, {2, 3, 4, 131}}, {0});
}

// A single parent's annexes on a low income, where the unused child relief is paid back: to one taxpayer,
// joint and apart, and back from the joint.
TEST(KonwerterKazdePole, ZalacznikowSamotnegoRodzica) {
    SprawdzWszystkieZalaczniki(
        {"samotnego rodzica PIT-36", [] { return Jeden(2, rp_PIT36, true); }, 2, 0, {1, 3, 4, 232}, true},
        {0});
}

TEST(KonwerterKazdePole, ZalacznikowWspolnychSamotnegoRodzica) {
    SprawdzWszystkieZalaczniki(
        {"samotnego rodzica PIT-36", [] { return Jeden(2, rp_PIT36, true); }, 2, 0, {1, 3, 4, 232}, true},
        {0}, true);
}

std::string NazwaZwrotu(TRodzajPowiazan pRodzaj) {
    return pRodzaj == rp_PIT36 ? "PIT-36" : "PIT-37";
}

// The joint return of the kind made directly: the boxes of the persons given.
void SprawdzWspolny(TRodzajPowiazan pRodzaj, std::initializer_list<int> pOsoby, std::vector<int> pNa) {
    SprawdzStart({"wspólny " + NazwaZwrotu(pRodzaj), [=] { return Wspolny(pRodzaj); }, 3, kogo_podatnika,
                  Osoby(pOsoby), std::move(pNa)});
}

// The joint return joined from his and her own returns of the kinds: the boxes of the persons given.
void SprawdzPolaczony(TRodzajPowiazan pJego, TRodzajPowiazan pJej, std::initializer_list<int> pOsoby,
                      std::vector<int> pNa) {
    SprawdzStart({"połączony z " + NazwaZwrotu(pJego) + " i " + NazwaZwrotu(pJej),
                  [=] { return Polaczony(pJego, pJej); }, 3, kogo_podatnika, Osoby(pOsoby), std::move(pNa)});
}

// The own return of one spouse apart (her own with his PIT-37 beside it): its own boxes and its person's.
void SprawdzOsobno(TRodzajPowiazan pJego, TRodzajPowiazan pJej, TKogoDanePIT pKogo, std::vector<int> pNa) {
    const bool jej = pKogo == kogo_malzonka;
    SprawdzStart(
        {std::string("osobno ") + NazwaZwrotu(jej ? pJej : pJego) + (jej ? " małżonka" : " podatnika"),
         [=] { return Osobno(pJego, pJej); }, 4, pKogo, Osoby({-1, 0}), std::move(pNa)});
}

TEST(KonwerterKazdePole, PodatnikaIZwrotuWspolnegoPIT36) {
    SprawdzWspolny(rp_PIT36, {-1, 0}, {4, 1, 2, 343});
}

TEST(KonwerterKazdePole, MalzonkaWspolnegoPIT36) {
    SprawdzWspolny(rp_PIT36, {1}, {4, 1, 343});
}

TEST(KonwerterKazdePole, PodatnikaIZwrotuWspolnegoPIT37) {
    SprawdzWspolny(rp_PIT37, {-1, 0}, {4, 1, 2, 343});
}

TEST(KonwerterKazdePole, MalzonkaWspolnegoPIT37) {
    SprawdzWspolny(rp_PIT37, {1}, {4, 1, 343});
}

// A joint return joined from his PIT-37 and her PIT-36: what he typed decides his own return's kind.
TEST(KonwerterKazdePole, PodatnikaPolaczonegoZJegoPIT37IJejPIT36) {
    SprawdzPolaczony(rp_PIT37, rp_PIT36, {0}, {4, 1});
}

// The other way round: what she typed decides hers.
TEST(KonwerterKazdePole, MalzonkiPolaczonegoZJegoPIT36IJejPIT37) {
    SprawdzPolaczony(rp_PIT36, rp_PIT37, {1}, {4});
}

TEST(KonwerterKazdePole, ZwrotuPodatnikaOsobnoPIT36) {
    SprawdzOsobno(rp_PIT36, rp_Default, kogo_podatnika, {1, 2, 3, 434});
}

TEST(KonwerterKazdePole, ZwrotuPodatnikaOsobnoPIT37) {
    SprawdzOsobno(rp_PIT37, rp_Default, kogo_podatnika, {1, 2, 3, 434, 431, 432});
}

// The model of his PIT-37 beside her PIT-36: joined, the joint return is a PIT-36, which shows what his
// PIT-37 switched off.
TEST(KonwerterKazdePole, ModeluZwrotuPodatnikaPIT37ObokJejPIT36) {
    std::vector<std::string> bledy;
    int pol = 0;
    PrzejdzModel({"osobno PIT-37 podatnika obok jej PIT-36",
                  [] { return Osobno(rp_PIT37, rp_PIT36); },
                  4,
                  kogo_podatnika,
                  Osoby({-1, 0}),
                  {3, 434}},
                 bledy, pol);
    EXPECT_GT(pol, 0);
    Zglos(bledy, pol);
}

TEST(KonwerterKazdePole, ZwrotuMalzonkaOsobnoPIT36) {
    SprawdzOsobno(rp_PIT37, rp_PIT36, kogo_malzonka, {3, 434});
}

TEST(KonwerterKazdePole, ZwrotuMalzonkaOsobnoPIT37) {
    SprawdzOsobno(rp_PIT37, rp_PIT37, kogo_malzonka, {3, 434, 431, 432});
}

// One taxpayer's and a single parent's return: to each other kind and back from the joint and the apart.
void SprawdzJeden(int pRodzaj, TRodzajPowiazan pZwrot, std::vector<int> pNa) {
    SprawdzStart(
        {std::string(pRodzaj == 1 ? "jednego podatnika " : "samotnego rodzica ") + NazwaZwrotu(pZwrot),
         [=] { return Jeden(pRodzaj, pZwrot); }, pRodzaj, kogo_podatnika, Osoby({-1, 0}), std::move(pNa)});
}

TEST(KonwerterKazdePole, JednegoPodatnikaPIT37) {
    SprawdzJeden(1, rp_PIT37, {2, 3, 4, 131, 141});
}

TEST(KonwerterKazdePole, JednegoPodatnikaPIT36) {
    SprawdzJeden(1, rp_PIT36, {2, 3, 4, 131, 141});
}

TEST(KonwerterKazdePole, SamotnegoRodzicaPIT37) {
    SprawdzJeden(2, rp_PIT37, {1, 3, 4, 232, 242});
}

TEST(KonwerterKazdePole, SamotnegoRodzicaPIT36) {
    SprawdzJeden(2, rp_PIT36, {1, 3, 4, 232, 242});
}

// Both own returns with the same box typed (his account and hers, his attorney and hers), joined; with
// pLitery her texts are his in capitals.
void SprawdzObu(TRodzajPowiazan pJego, TRodzajPowiazan pJej, bool pLitery = false) {
    TStart start{"oboje osobno " + NazwaZwrotu(pJego) + " i " + NazwaZwrotu(pJej) +
                     (pLitery ? " literami" : ""),
                 [=] { return Osobno(pJego, pJej); },
                 4,
                 kogo_podatnika,
                 Osoby({-1, 0}),
                 {3}};
    start.Oba = true;
    start.Litery = pLitery;
    SprawdzStart(start);
}

TEST(KonwerterKazdePole, ObuZwrotowOsobnoPIT37) {
    SprawdzObu(rp_PIT37, rp_PIT37);
}

TEST(KonwerterKazdePole, ObuZwrotowOsobnoPIT36) {
    SprawdzObu(rp_PIT36, rp_PIT36);
}

// Her texts the same as his in another letter case: the join's text rule takes them for his.
TEST(KonwerterKazdePole, ObuZwrotowOsobnoTekstyInnymiLiterami) {
    SprawdzObu(rp_PIT37, rp_PIT37, true);
}

// ---------------------------------------------------------------- the person's other forms

// A form of a person that the change of kind copies as it stands, with its annexes: how the set gives it, and
// whether a person may hold several (the target's copy at the same index).
struct TFormaOsoby {
    const char* Nazwa;
    std::function<TDataTransferForm_*(const TIntfPtr<IDataTransferSet>&, TKogoDanePIT, int, bool)> Daj;
    bool Wiele = false;
    // The receipt's data and its receipt annexes go with the form: a payer's information form (PIT-11,
    // PIT-R, PIT-40A/11A, PIT-8C) is no filing of the person's and carries none.
    bool Pokwitowanie = true;
};

template <class F> auto Forma(F pGetter) {
    return [pGetter](const TIntfPtr<IDataTransferSet>& s, TKogoDanePIT k, int i, bool c) {
        return dynamic_cast<TDataTransferForm_*>(pGetter(s.Get(), k, i, c).Get());
    };
}

const std::vector<TFormaOsoby>& FormyOsoby() {
    using S = IDataTransferSet*;
    using K = TKogoDanePIT;
    static const std::vector<TFormaOsoby> formy = {
        {"PIT-28", Forma([](S s, K k, int, bool c) { return s->GetPIT28(k, c); })},
        {"PIT-28S", Forma([](S s, K k, int, bool c) { return s->GetPIT28S(k, c); })},
        {"PIT-36L", Forma([](S s, K k, int, bool c) { return s->GetPIT36L(k, c); })},
        {"PIT-36LS", Forma([](S s, K k, int, bool c) { return s->GetPIT36LS(k, c); })},
        {"PIT-38", Forma([](S s, K k, int, bool c) { return s->GetPIT38(k, c); })},
        {"PIT-39", Forma([](S s, K k, int, bool c) { return s->GetPIT39(k, c); })},
        {"DSF-1", Forma([](S s, K k, int i, bool c) { return s->GetDSF1(k, i, c); }), true},
        {"PIT-CSR", Forma([](S s, K k, int, bool c) { return s->GetPITCSR(k, c); })},
        {"PIT-RB", Forma([](S s, K k, int, bool c) { return s->GetPITRB(k, c); })},
        {"APAP", Forma([](S s, K k, int i, bool c) { return s->GetAPAP(k, i, c); }), true},
        {"PIT-CFC", Forma([](S s, K k, int i, bool c) { return s->GetPITCFC(k, i, c); }), true},
        {"PIT-DZ", Forma([](S s, K k, int, bool c) { return s->GetPITDZ(k, c); })},
        {"PIT-16A", Forma([](S s, K k, int, bool c) { return s->GetPIT16A(k, c); })},
        {"PIT-OP", Forma([](S s, K k, int, bool c) { return s->GetPITOP(k, 0, c); })},
        {"ZAP-3", Forma([](S s, K k, int, bool c) { return s->GetZAP3(k, c); })},
        {"NIP-7", Forma([](S s, K k, int, bool c) { return s->GetNIP7(k, c); })},
        {"PIT-11 (28)", Forma([](S s, K k, int i, bool c) { return s->GetPIT11_28(k, i, c); }), true, false},
        {"PIT-11 (29)", Forma([](S s, K k, int i, bool c) { return s->GetPIT11_29(k, i, c); }), true, false},
        {"PIT-R", Forma([](S s, K k, int i, bool c) { return s->GetPITR_21(k, i, c); }), true, false},
        {"PIT-40A/11A", Forma([](S s, K k, int i, bool c) { return s->GetPIT40A11A(k, i, c); }), true, false},
        {"PIT-8C", Forma([](S s, K k, int i, bool c) { return s->GetPIT8C(k, i, c); }), true, false},
    };
    return formy;
}

const TFormaOsoby* FormaOsoby(const char* pNazwa) {
    for (const TFormaOsoby& f : FormyOsoby())
        if (QLatin1String(f.Nazwa) == QLatin1String(pNazwa)) return &f;
    return nullptr;
}

// The annex lists the facade gives a form that the form's copy step does not carry: the form files its own
// annexes only (no PIT/DS beside a PIT-36LS; no payment order beside a PIT-CSR, PIT-RB, PIT/DZ, PIT-16A,
// APAP, PIT/OP or NIP-7; no correction's justification beside an APAP, PIT/OP or NIP-7).
bool ListaZostaje(const std::string& pForma, TRyco_2022 pRodzaj) {
    static const std::map<std::string, std::set<TRyco_2022>> cZostaja = {
        {"PIT-36LS", {PITDS}},      {"PIT-CSR", {USPW1}},     {"PIT-RB", {USPW1}},
        {"PIT-DZ", {USPW1}},        {"PIT-16A", {USPW1}},     {"APAP", {ORDZU, USPW1}},
        {"PIT-OP", {ORDZU, USPW1}}, {"NIP-7", {ORDZU, USPW1}}};
    const auto it = cZostaja.find(pForma);
    return it != cZostaja.end() && it->second.count(pRodzaj);
}

// Whether one change of kind carries a person's form of the kind (pOsoba 0 the taxpayer, 1 the spouse): the
// spouse's forms go only between the two kinds of spouses; a PIT-36LS (an enterprise's lump sum of the
// taxpayer) has no place beside a single parent's return or a joint one made by the change, and a PIT-16A
// none in a joint settlement.
// 1: travels, 0: the change drops it, -1: the check refuses the change while the settlement holds it (a
// PIT-16A has no place on a single parent's settlement).
int FormaPrzechodzi(const char* pNazwa, int pOsoba, int pZ, int pNa) {
    const QLatin1String nazwa(pNazwa);
    if (nazwa == QLatin1String("PIT-16A") && pNa == 2) return -1;
    if (pOsoba == 1 && !((pZ == 3 && pNa == 4) || (pZ == 4 && pNa == 3))) return 0;
    if (nazwa == QLatin1String("PIT-16A") && pNa == 3) return 0;
    if (nazwa == QLatin1String("PIT-36LS") && pOsoba == 0 &&
        ((pZ == 1 && (pNa == 2 || pNa == 3)) || (pZ == 2 && pNa == 3) || (pZ == 4 && (pNa == 2 || pNa == 3))))
        return 0;
    return 1;
}

int FormaPrzechodziDroga(const char* pNazwa, int pOsoba, int pZ, int pDroga) {
    for (int z = pZ; int na : Nogi(pDroga)) {
        if (const int p = FormaPrzechodzi(pNazwa, pOsoba, z, na); p < 1) return p;
        z = na;
    }
    return 1;
}

// What a form and each of its annexes hold typed, and its receipt: the receipt's data and the number of its
// receipt annexes.
struct TStanFormy {
    std::map<QString, QString> Wpisane;
    std::map<std::tuple<TRyco_2022, int, int>, std::map<QString, QString>> Zalaczniki; // kind, list, copy
    QString UPO;
    int Pokwitowan = 0;
    // The boxes the form and each annex compute (a result field the user has not locked).
    std::set<QString> Liczone;
    std::map<std::tuple<TRyco_2022, int, int>, std::set<QString>> LiczoneZalacznikow;
};

std::set<QString> LiczonePola(TDataTransferForm_* pW) {
    std::set<QString> l;
    for (int i = 0; pW && i < pW->ItemCount(); ++i)
        if (TDataTransferItem* item = pW->Item(i))
            if (TPoleFormularza* p = item->PFBox(); p && p->GetIsResultField() && !p->GetCalcLockByUser())
                l.insert(Klucz(item->GetAnalytic()));
    return l;
}

TStanFormy StanFormy(TDataTransferForm_* pW, std::map<QString, QString> (*pCzytaj)(TDataTransferForm_*)) {
    TStanFormy s;
    if (!pW) return s;
    s.Wpisane = pCzytaj(pW);
    s.Liczone = LiczonePola(pW);
    for (auto [rodzaj, osobowa] : RodzajeList(pW))
        for (int lista : {0, 1}) {
            if (lista && !osobowa) break;
            const TKogoDanePIT kogo = lista ? kogo_malzonka : kogo_podatnika;
            for (int k = 0; k < pW->AnnexCount(rodzaj, kogo); ++k)
                if (TDataTransferForm_* a = pW->GetAnnex(rodzaj, kogo, k, false)) {
                    if (auto w = pCzytaj(a); !w.empty()) s.Zalaczniki[{rodzaj, lista, k}] = w;
                    s.LiczoneZalacznikow[{rodzaj, lista, k}] = LiczonePola(a);
                }
        }
    s.UPO = pW->Form() ? pW->Form()->UPOData() : QString();
    s.Pokwitowan = pW->AnnexCount(UPO);
    return s;
}

// Every form of the table a settlement holds, by form, person and copy (pCzytaj: what is read of it).
using TMiejsceFormy = std::tuple<std::string, int, int>;
std::map<TMiejsceFormy, TStanFormy>
WszystkieFormy(const TIntfPtr<IDataTransferSet>& pSet,
               std::map<QString, QString> (*pCzytaj)(TDataTransferForm_*) = Wpisane) {
    std::map<TMiejsceFormy, TStanFormy> f;
    for (const TFormaOsoby& forma : FormyOsoby())
        for (int osoba : {0, 1})
            for (int k = 0; k < (forma.Wiele ? 3 : 1); ++k)
                if (TDataTransferForm_* w =
                        forma.Daj(pSet, osoba ? kogo_malzonka : kogo_podatnika, k, false)) {
                    TStanFormy s = StanFormy(w, pCzytaj);
                    if (!s.Wpisane.empty() || !s.Zalaczniki.empty() || !s.UPO.isEmpty() || s.Pokwitowan)
                        f[{forma.Nazwa, osoba, k}] = std::move(s);
                }
    return f;
}

// A box of a form that does not stand after a change of kind as typed, with its reason.
struct TRegulaFormy {
    const char* Nazwa;
    const char* Zasada;
    std::function<bool(const QString& pKlucz, int pDroga)> Dotyczy;
};

const std::vector<TRegulaFormy>& RegulyForm() {
    static const std::vector<TRegulaFormy> reguly = {
        // As on the return: composed anew by the form, and set from the identification number.
        {"stopka danych identyfikacyjnych jest składana przez formularz", cStopka,
         [](const QString& k, int) { return k.endsWith(QLatin1String(".IdDaneDoStopk.Tekst")); }},
        {"skreślenie NIP/PESEL idzie za numerem identyfikacyjnym", cDaneOsob,
         [](const QString& k, int) {
             return k.endsWith(QLatin1String("SkreslenieNIP.Logiczny")) ||
                    k.endsWith(QLatin1String("SkresleniePESEL.Logiczny"));
         }},
        // A person has one identity: the identification on every form and annex is the person's record,
        // which a form takes anew in the target; the walk types each form's otherwise.
        {"dane identyfikacyjne osoby na formularzu są z jej rekordu osoby", cDaneOsob,
         [](const QString& k, int) {
             return k.contains(QLatin1String(".DaneIdentyfikacyjneOsobyFizycznej."));
         }},
    };
    return reguly;
}

QString RegulaFormy(const QString& pKlucz, int pDroga) {
    for (const TRegulaFormy& r : RegulyForm())
        if (r.Dotyczy(pKlucz, pDroga)) return QString::fromUtf8(r.Nazwa);
    return {};
}

// pLiczy: the boxes the first side computes. A box the source let the person type that the target computes
// (the monument relief of a PIT/O is the person's own only while both spouses file a PIT/O) holds the
// target's figure, as a box typed straight there would.
void RozneMapy(const std::map<QString, QString>& pJest, const std::map<QString, QString>& pMa, int pDroga,
               const std::string& pOpis, const std::string& pDrugi, std::vector<std::string>& pBledy,
               const std::set<QString>& pLiczy = {}) {
    for (const QString& k : KluczeObu(pJest, pMa)) {
        const QString x = pJest.count(k) ? pJest.at(k) : QString(), y = pMa.count(k) ? pMa.at(k) : QString();
        if (x != y && !pLiczy.count(k) && RegulaFormy(k, pDroga).isEmpty() &&
            (pDrugi != "eksport" || !DaneOsobyZRekordu(k)))
            pBledy.push_back(pOpis + " " + k.toStdString() + " = '" + x.toStdString() + "', " + pDrugi +
                             " '" + y.toStdString() + "'");
    }
}

// What the forms of one settlement hold otherwise than those of another.
void RozneFormy(const std::map<TMiejsceFormy, TStanFormy>& pJest,
                const std::map<TMiejsceFormy, TStanFormy>& pMa, int pDroga, const std::string& pOpis,
                const std::string& pDrugi, std::vector<std::string>& pBledy) {
    for (const TMiejsceFormy& m : KluczeObu(pJest, pMa)) {
        const TStanFormy a = pJest.count(m) ? pJest.at(m) : TStanFormy(),
                         b = pMa.count(m) ? pMa.at(m) : TStanFormy();
        const std::string gdzie = pOpis + " " + std::get<0>(m) + " " + std::to_string(std::get<1>(m)) +
                                  " nr " + std::to_string(std::get<2>(m) + 1);
        const bool cel = pDrugi == "oczekiwane";
        RozneMapy(a.Wpisane, b.Wpisane, pDroga, gdzie, pDrugi, pBledy, cel ? a.Liczone : std::set<QString>());
        for (const auto& z : KluczeObu(a.Zalaczniki, b.Zalaczniki)) {
            const auto x = a.Zalaczniki.count(z) ? a.Zalaczniki.at(z) : std::map<QString, QString>();
            const auto y = b.Zalaczniki.count(z) ? b.Zalaczniki.at(z) : std::map<QString, QString>();
            const auto liczy =
                cel && a.LiczoneZalacznikow.count(z) ? a.LiczoneZalacznikow.at(z) : std::set<QString>();
            RozneMapy(x, y, pDroga,
                      gdzie + " załącznik " + std::to_string(int(std::get<0>(z))) + "/" +
                          std::to_string(std::get<1>(z)) + " nr " + std::to_string(std::get<2>(z) + 1),
                      pDrugi, pBledy, liczy);
        }
        if (a.UPO != b.UPO)
            pBledy.push_back(gdzie + " dane UPO = '" + a.UPO.toStdString() + "', " + pDrugi + " '" +
                             b.UPO.toStdString() + "'");
        if (a.Pokwitowan != b.Pokwitowan)
            pBledy.push_back(gdzie + " załączników UPO " + std::to_string(a.Pokwitowan) + ", " + pDrugi +
                             " " + std::to_string(b.Pokwitowan));
    }
}

// A start of the forms' walk: the settlement of the kind with its returns, the persons whose forms are typed
// and the roads.
struct TStartForm {
    std::string Nazwa;
    std::function<TIntfPtr<IDataTransferSet>()> Utworz;
    int Rodzaj;
    std::vector<int> Osoby;
    std::vector<int> Na;
};

const std::vector<TStartForm>& StartyForm() {
    static const std::vector<TStartForm> starty = {
        {"jednego podatnika", [] { return Jeden(1, rp_PIT37); }, 1, {0}, {2, 3, 4, 131, 141}},
        {"samotnego rodzica", [] { return Jeden(2, rp_PIT36); }, 2, {0}, {1, 3, 4, 232, 242}},
        {"wspólny", [] { return Wspolny(rp_PIT37); }, 3, {0, 1}, {1, 2, 4, 343}},
        {"osobno", [] { return Osobno(rp_PIT36, rp_PIT37); }, 4, {0, 1}, {1, 2, 3, 434}},
    };
    return starty;
}

// The form of the kind typed whole for each person of the start (every box, those another one enables once
// it is, the calculation after each round), in two copies where a person may hold several, with two copies of
// each of its annex lists and its receipt: after each road the person's form of the kind stands with all of
// it where the road keeps it (the same person, the same copy), with its receipt's data and receipt annexes
// where the form carries them, and nothing of it stands anywhere else; the settlement's own change of kind
// gives the same.
void SprawdzForme(const TFormaOsoby& pForma, std::vector<std::string>& pBledy, int& pPol) {
    for (const TStartForm& start : StartyForm()) {
        TIntfPtr<IDataTransferSet> set = start.Utworz();
        ASSERT_TRUE(set) << start.Nazwa;
        const std::string nazwa = std::string(pForma.Nazwa) + " " + start.Nazwa;
        for (int osoba : start.Osoby) {
            const TKogoDanePIT kogo = osoba ? kogo_malzonka : kogo_podatnika;
            for (int k = 0; k < (pForma.Wiele ? 2 : 1); ++k) {
                TDataTransferForm_* w = pForma.Daj(set, kogo, k, true);
                // A kind that holds no such form (a PIT-16A in a joint or single parent's settlement), or no
                // second copy of it.
                if (!w || !w->Form()) break;
                Licz(set);
                WpiszZalacznik(set, w, k + 2 * osoba, false, nullptr, true);
                for (auto [rodzaj, osobowa] : RodzajeList(w)) {
                    const TKogoDanePIT lista = osobowa ? kogo : kogo_podatnika;
                    for (int j = 0; j < 2; ++j) {
                        TDataTransferForm_* a = w->GetAnnex(rodzaj, lista, j, true);
                        // A list the facade offers every form that this form holds no annex of.
                        if (!a || !a->Form()) break;
                        Licz(set);
                        WpiszZalacznik(set, a, j + 2 * k + 4 * osoba, false, nullptr, true);
                    }
                }
                w->Form()->SetUPOData(
                    QStringLiteral("UPO %1 %2 %3").arg(QLatin1String(pForma.Nazwa)).arg(osoba).arg(k));
                if (w->AnnexList(UPO))
                    for (int j = 0; j < 2; ++j)
                        w->GetAnnex(UPO, kogo_podatnika, j, true);
            }
        }
        Licz(set);
        const auto przed = WszystkieFormy(set);
        for (const auto& [m, s] : przed) {
            pPol += int(s.Wpisane.size());
            for (const auto& [z, w] : s.Zalaczniki)
                pPol += int(w.size());
        }
        for (int osoba : start.Osoby)
            if (przed.count({pForma.Nazwa, osoba, 1}) &&
                przed.at({pForma.Nazwa, osoba, 1}).Wpisane == przed.at({pForma.Nazwa, osoba, 0}).Wpisane)
                pBledy.push_back(nazwa + " " + std::to_string(osoba) +
                                 ": druga kopia nie ma swoich wartości");
        for (int na : start.Na) {
            TZrobione zrobione, zrobioneRozliczenia;
            const std::string droga = nazwa + " po zmianie na " + std::to_string(na);
            TIntfPtr<IDataTransferSet> cel = CelDrogi(set, na, zrobione, droga, pBledy);
            if (!cel) continue;
            // Where each form should stand: as it was, where the road keeps it; a form the road drops is
            // nowhere. A payer's form has no receipt.
            std::map<TMiejsceFormy, TStanFormy> oczekiwane, jest = WszystkieFormy(cel);
            for (const auto& [m, s] : przed) {
                const TFormaOsoby* forma = FormaOsoby(std::get<0>(m).c_str());
                const int przechodzi =
                    FormaPrzechodziDroga(std::get<0>(m).c_str(), std::get<1>(m), start.Rodzaj, na);
                if (przechodzi < 0) jest.erase(m);
                if (przechodzi < 1) continue;
                TStanFormy o = s;
                const std::string nazwaFormy = std::get<0>(m);
                std::erase_if(o.Zalaczniki,
                              [&](const auto& z) { return ListaZostaje(nazwaFormy, std::get<0>(z.first)); });
                if (!forma->Pokwitowanie) {
                    o.UPO.clear();
                    o.Pokwitowan = 0;
                }
                oczekiwane[m] = o;
            }
            RozneFormy(jest, oczekiwane, na, droga + " ma", "oczekiwane", pBledy);
            // The settlement's own change of kind gives what the export gives.
            if (TIntfPtr<IDataTransferSet> r = Cel(set, na, zrobioneRozliczenia, TDroga::Rozliczenie))
                RozneFormy(WszystkieFormy(r), WszystkieFormy(cel), na,
                           nazwa + " po zmianie rozliczenia na " + std::to_string(na) + " ma", "eksport",
                           pBledy);
            else
                pBledy.push_back(nazwa + " po zmianie rozliczenia na " + std::to_string(na) +
                                 ": brak zestawu");
        }
    }
}

void SprawdzFormeOsoby(const char* pNazwa) {
    const TFormaOsoby* forma = FormaOsoby(pNazwa);
    ASSERT_TRUE(forma) << pNazwa;
    std::vector<std::string> bledy;
    int pol = 0;
    SprawdzForme(*forma, bledy, pol);
    EXPECT_GT(pol, 0) << pNazwa << ": nic nie przyjęło wpisu";
    Zglos(bledy, pol);
}

TEST(KonwerterKazdePole, FormyPIT28) {
    SprawdzFormeOsoby("PIT-28");
}

TEST(KonwerterKazdePole, FormyPIT28S) {
    SprawdzFormeOsoby("PIT-28S");
}

TEST(KonwerterKazdePole, FormyPIT36L) {
    SprawdzFormeOsoby("PIT-36L");
}

TEST(KonwerterKazdePole, FormyPIT36LS) {
    SprawdzFormeOsoby("PIT-36LS");
}

TEST(KonwerterKazdePole, FormyPIT38IPIT39) {
    SprawdzFormeOsoby("PIT-38");
    SprawdzFormeOsoby("PIT-39");
}

TEST(KonwerterKazdePole, FormyDSF1PITCSRPITRB) {
    SprawdzFormeOsoby("DSF-1");
    SprawdzFormeOsoby("PIT-CSR");
    SprawdzFormeOsoby("PIT-RB");
}

TEST(KonwerterKazdePole, FormyAPAPPITCFCPITDZ) {
    SprawdzFormeOsoby("APAP");
    SprawdzFormeOsoby("PIT-CFC");
    SprawdzFormeOsoby("PIT-DZ");
}

TEST(KonwerterKazdePole, FormyPIT16APITOPZAP3NIP7) {
    SprawdzFormeOsoby("PIT-16A");
    SprawdzFormeOsoby("PIT-OP");
    SprawdzFormeOsoby("ZAP-3");
    SprawdzFormeOsoby("NIP-7");
}

// The payers' information forms.
TEST(KonwerterKazdePole, FormyPlatnikow) {
    for (const char* f : {"PIT-11 (28)", "PIT-11 (29)", "PIT-R", "PIT-40A/11A", "PIT-8C"})
        SprawdzFormeOsoby(f);
}

// ---------------------------------------------------------------- a return's filing

// Every change of the road keeps the person's own return.
bool ZachowujeZwrot(int pZ, int pDroga) {
    for (int z = pZ; int na : Nogi(pDroga)) {
        if (!ZmianaZachowujeZwrot(z, na)) return false;
        z = na;
    }
    return true;
}

// A return's filing as the walk reads it: the receipt's data, the number of receipt annexes, the reference.
// Without a set: a return never sent. pZalaczniki: with the receipt annexes.
std::string Wyslanie(const TIntfPtr<IDataTransferSet>& pSet, int pOsoba, bool pZalaczniki = true) {
    TDataTransferForm_* w = pSet ? Opakowanie(pSet, pOsoba ? kogo_malzonka : kogo_podatnika) : nullptr;
    auto* zwrot = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
    if (pSet && !zwrot) return "brak zwrotu";
    return "UPO '" + (zwrot ? zwrot->UPOData().toStdString() : std::string()) + "'" +
           (pZalaczniki ? ", załączników UPO " + std::to_string(w ? w->AnnexCount(UPO) : 0) : std::string()) +
           ", numer '" +
           (zwrot && zwrot->NrDokumentu ? Tekst(zwrot->NrDokumentu).toStdString() : std::string()) + "'";
}

// The receipt annexes each person's return holds at the end of the settlement's own road, from a start whose
// returns are filed with two receipt annexes each. A change that keeps the person's own return keeps them;
// one that makes new returns gives each filed return's receipts to its person's new return, else to the first
// (a join's to the joint one), one filing to a return, and those new returns are not the ones sent: their
// receipts go no further with the next change that makes new returns.
std::array<int, 2> PokwitowaniaRozliczenia(int pZ, int pDroga, const std::array<bool, 2>& pWyslane) {
    std::array<bool, 2> wyslane = pWyslane, zwrot = pWyslane;
    std::array<int, 2> upo{pWyslane[0] ? 2 : 0, pWyslane[1] ? 2 : 0};
    for (int z = pZ; int na : Nogi(pDroga)) {
        const std::array<bool, 2> nowe{true, na == 4};
        if (ZmianaZachowujeZwrot(z, na)) {
            for (int o : {0, 1})
                if (!nowe[o] || !zwrot[o]) wyslane[o] = false, upo[o] = 0;
        } else {
            std::array<int, 2> dane{0, 0};
            std::array<bool, 2> zajety{false, false};
            for (int o : {0, 1}) {
                if (!wyslane[o]) continue;
                const int gdzie = nowe[o] ? o : 0;
                if (zajety[gdzie]) continue;
                zajety[gdzie] = true;
                dane[gdzie] = upo[o];
            }
            upo = dane;
            wyslane = {false, false};
        }
        zwrot = nowe;
        z = na;
    }
    return upo;
}

// Each own return of a start filed (its receipt's data, two receipt annexes, its reference): after each road,
// on the export's and the settlement's change of kind, the return of the same person holds them where the
// road keeps the return it was; where the road makes a new one, none of them on the export's road, and on the
// settlement's the receipt annexes its rule of the filings keeps (PokwitowaniaRozliczenia).
TEST(KonwerterKazdePole, WyslanieZwrotu) {
    struct TStartWyslania {
        std::string Nazwa;
        std::function<TIntfPtr<IDataTransferSet>()> Utworz;
        int Rodzaj;
        std::vector<int> Na;
    };
    const TStartWyslania starty[] = {
        {"jednego podatnika PIT-37", [] { return Jeden(1, rp_PIT37); }, 1, {2, 3, 4, 131, 141, 143}},
        {"jednego podatnika PIT-36", [] { return Jeden(1, rp_PIT36); }, 1, {2, 4, 141, 142}},
        {"samotnego rodzica PIT-36", [] { return Jeden(2, rp_PIT36); }, 2, {1, 3, 4, 232, 242, 241}},
        {"wspólny PIT-37", [] { return Wspolny(rp_PIT37); }, 3, {1, 2, 4, 343, 341}},
        {"wspólny PIT-36", [] { return Wspolny(rp_PIT36); }, 3, {1, 4}},
        {"osobno PIT-36 i PIT-37",
         [] { return Osobno(rp_PIT36, rp_PIT37); },
         4,
         {1, 2, 3, 414, 424, 434, 431, 432}},
    };
    std::vector<std::string> bledy;
    int pol = 0;
    for (const TStartWyslania& start : starty) {
        TIntfPtr<IDataTransferSet> set = start.Utworz();
        ASSERT_TRUE(set) << start.Nazwa;
        std::string wyslane[2];
        for (int osoba : {0, 1}) {
            TDataTransferForm_* w = Opakowanie(set, osoba ? kogo_malzonka : kogo_podatnika);
            auto* zwrot = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
            if (!zwrot) continue;
            zwrot->SetUPOData(QStringLiteral("UPO zwrotu %1").arg(osoba));
            for (int j = 0; j < 2; ++j)
                ASSERT_TRUE(w->GetAnnex(UPO, kogo_podatnika, j, true)) << start.Nazwa;
            ASSERT_TRUE(zwrot->NrDokumentu) << start.Nazwa;
            zwrot->NrDokumentu->SetAsVariant(QStringLiteral("NR-%1").arg(osoba));
            Licz(set);
            wyslane[osoba] = Wyslanie(set, osoba);
            ++pol;
        }
        for (int na : start.Na)
            for (TDroga droga : {TDroga::Eksport, TDroga::Rozliczenie}) {
                TZrobione zrobione;
                TIntfPtr<IDataTransferSet> cel = Cel(set, na, zrobione, droga);
                const std::string opis = start.Nazwa +
                                         (droga == TDroga::Eksport ? " eksportem" : " rozliczeniem") +
                                         " po zmianie na " + std::to_string(na);
                if (!cel) {
                    bledy.push_back(opis + ": brak zestawu");
                    continue;
                }
                for (int osoba : {0, 1}) {
                    if (!Zwrot(cel, osoba ? kogo_malzonka : kogo_podatnika)) continue;
                    // The return of the person the road keeps, or a new one.
                    const bool zachowany = !wyslane[osoba].empty() && ZachowujeZwrot(start.Rodzaj, na);
                    // The settlement keeps the receipt annexes of a filing under the person's return as the
                    // filing's own record, by its rule of the filings (not the converter's): the new return
                    // is not the one sent, so neither the receipt's data nor the reference go with it.
                    const std::string ma = Wyslanie(cel, osoba);
                    std::string oczekiwane = zachowany ? Wyslanie(set, osoba) : Wyslanie(nullptr, osoba);
                    if (droga == TDroga::Rozliczenie && !zachowany)
                        oczekiwane =
                            "UPO '', załączników UPO " +
                            std::to_string(PokwitowaniaRozliczenia(
                                start.Rodzaj, na, {!wyslane[0].empty(), !wyslane[1].empty()})[osoba]) +
                            ", numer ''";
                    if (ma != oczekiwane)
                        bledy.push_back(opis + " zwrot " + std::to_string(osoba) + ": " + ma + " zamiast " +
                                        oczekiwane);
                }
            }
    }
    Zglos(bledy, pol);
}

// ---------------------------------------------------------------- texts of a join

// The texts a join puts together from both own returns (the other information of the return, an ORD-ZU's
// justification) by the join's text rule: her text goes after his,
// with ", " between, unless it is empty or the same text in another letter case. (Blanks are the boxes' own:
// the other information drops those at its ends and doubled ones when it calculates.)
TEST(KonwerterKazdePole, TekstyLaczeniaBezWzgleduNaWielkoscLiter) {
    struct TPrzypadek {
        const char* Jego;
        const char* Jej;
        const char* Wspolny;
    };
    const TPrzypadek przypadki[] = {
        {"Korekta błędu w poz. 7", "KOREKTA BŁĘDU W POZ. 7", "Korekta błędu w poz. 7"},
        {"ŻÓŁW zółw", "żółw ZÓŁW", "ŻÓŁW zółw"},
        {"Korekta", "Inna przyczyna", "Korekta, Inna przyczyna"},
        {"", "Inna przyczyna", "Inna przyczyna"},
        {"Korekta", "", "Korekta"},
        {"Korekta, poz. 7", "korekta, POZ. 7", "Korekta, poz. 7"},
    };
    // The boxes of the text rule: of the return, and of the first ORD-ZU. (A first PIT/O composes its
    // descriptions of other reliefs from the persons' own, which go with their persons.)
    const std::pair<TRyco_2022, const char*> pola[] = {{PIT37, "TPITSkala_InneInformacje"},
                                                       {ORDZU, "TORDZU_UzasadnPrzyczynZlozeniaKorekty"}};
    const auto pole = [](const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, TRyco_2022 pGdzie,
                         const char* pKlasa, bool pUtworz) -> TPoleFormularza* {
        TDataTransferForm_* w = Opakowanie(pSet, pKogo);
        if (w && pGdzie != PIT37) w = w->GetAnnex(pGdzie, kogo_podatnika, 0, pUtworz);
        return w && w->Form() ? dynamic_cast<TPoleFormularza*>(konwerter_kit::Szukaj(w->Form(), pKlasa))
                              : nullptr;
    };
    std::vector<std::string> bledy;
    int pol = 0;
    for (const TPrzypadek& p : przypadki)
        for (TRodzajPowiazan rodzaj : {rp_PIT37, rp_PIT36}) {
            TIntfPtr<IDataTransferSet> set = Osobno(rodzaj, rodzaj);
            ASSERT_TRUE(set);
            for (const auto& [gdzie, klasa] : pola)
                for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
                    TPoleFormularza* q = pole(set, kogo, gdzie, klasa, true);
                    ASSERT_TRUE(q) << klasa;
                    Licz(set);
                    const QString tekst = QString::fromUtf8(kogo == kogo_podatnika ? p.Jego : p.Jej);
                    if (tekst.isEmpty())
                        q->SetEmpty(true);
                    else
                        q->SetAsVariant(tekst);
                    Licz(set);
                    if (q->GetAsVariant().toString() != tekst)
                        bledy.push_back(std::string(klasa) + " nie przyjmuje '" + tekst.toStdString() + "'");
                    ++pol;
                }
            for (TDroga droga : {TDroga::Eksport, TDroga::Rozliczenie}) {
                TZrobione zrobione;
                TIntfPtr<IDataTransferSet> cel = Cel(set, 3, zrobione, droga);
                ASSERT_TRUE(cel);
                for (const auto& [gdzie, klasa] : pola) {
                    TPoleFormularza* q = pole(cel, kogo_podatnika, gdzie, klasa, false);
                    const QString ma = q && !q->GetEmpty() ? q->GetAsVariant().toString() : QString();
                    if (ma != QString::fromUtf8(p.Wspolny))
                        bledy.push_back(
                            std::string(droga == TDroga::Eksport ? "eksportem " : "rozliczeniem ") +
                            NazwaZwrotu(rodzaj) + " '" + p.Jego + "' i '" + p.Jej + "': " + klasa + " = '" +
                            ma.toStdString() + "' zamiast '" + p.Wspolny + "'");
                }
            }
        }
    Zglos(bledy, pol);
}

// The persons' shares of a PIT/D's totals that a join takes off the PIT/D of the joint PIT-37 it makes (the
// road ends with that join), while the total they split holds an amount.
bool UdzialPITDZdjetyPrzezLaczenie(const TSprawaZal& s) {
    const std::vector<int> nogi = Nogi(s.Droga);
    const int przed = nogi.size() > 1 ? nogi[nogi.size() - 2] : s.Z;
    if (s.Rodzaj != PITD || !s.Brak || nogi.back() != 3 || przed != 4 || !s.Pole) return false;
    TFormNode* n = s.Pole;
    while (n && !dynamic_cast<TPITD*>(n))
        n = n->Parent();
    auto* zwrot = n ? dynamic_cast<TPITSkala*>(static_cast<TPITD*>(n)->GetContextMainForm()) : nullptr;
    return zwrot && !zwrot->CzyPIT36() && KluczUdzialuPITD(s.Analityka);
}

// A key of a person's share of a PIT/D total a joint PIT-37 reads alone.
bool KluczUdzialuPITD(const QString& pKlucz) {
    for (const char* udzial :
         {".PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37.", ".PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37.",
          ".PITD_KwotaOdliczOdPod_PIT36PIT37."})
        if (pKlucz.contains(QLatin1String(udzial))) return true;
    return false;
}

// ---------------------------------------------------------------- annexes of a PIT-37

// The annexes a PIT-37 carries (PIT/D, PIT/2K, PIT/O, ORD-ZU, USPW), typed whole as on a PIT-36: of a joint
// PIT-37, of each own PIT-37 apart (joined, and his to one person), of one taxpayer's and of a single
// parent's, on the roads of every driver and the round trips through the joint kind.
TEST(KonwerterKazdePole, ZalacznikowWspolnegoPIT37) {
    SprawdzWszystkieZalaczniki({"wspólny PIT-37", [] { return Wspolny(rp_PIT37); }, 3, 0, {4, 1, 2, 343}},
                               {0}, true);
}

TEST(KonwerterKazdePole, ZalacznikowJegoPIT37Osobno) {
    SprawdzWszystkieZalaczniki(
        {"jego PIT-37 osobno", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, 0, {3, 1, 2, 434}}, {0}, true);
}

TEST(KonwerterKazdePole, ZalacznikowJejPIT37Osobno) {
    SprawdzWszystkieZalaczniki(
        {"jej PIT-37 osobno", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, 1, {3, 434}}, {0}, true);
}

TEST(KonwerterKazdePole, ZalacznikowJednegoPodatnikaPIT37) {
    SprawdzWszystkieZalaczniki(
        {"jednego podatnika PIT-37", [] { return Jeden(1, rp_PIT37); }, 1, 0, {2, 3, 4, 131}}, {0}, true);
}

TEST(KonwerterKazdePole, ZalacznikowSamotnegoRodzicaPIT37) {
    SprawdzWszystkieZalaczniki(
        {"samotnego rodzica PIT-37", [] { return Jeden(2, rp_PIT37, true); }, 2, 0, {1, 3, 4, 232}, true},
        {0}, true);
}

// ---------------------------------------------------------------- decisions of an annex, one at a time

// Each decision box of a PIT-37's annex (PIT/O, PIT/D, PIT/2K, ORD-ZU, USPW: a yes/no box, an option of a
// choice) typed alone on an annex left otherwise empty: a box the annex switches off until a person's data
// calls for it is typed after the neutral data a person types first (one child of the box's person, claimed
// for the whole year). The roads are those of the annex walk; where each decision stands at the end is
// written from the rules of the change of kind, and where it moves the tax (a child's relief), the relief
// the rule gives.

// A middle income for both persons: every income condition of the child relief holds, and the tax exceeds
// the relief for one child.
const QString cPrzychodSredni = QStringLiteral("50000");

TIntfPtr<IDataTransferSet> Srednie(TIntfPtr<IDataTransferSet> pSet) {
    for (int o : {0, 1})
        if (TDataTransferForm_* w = pSet ? Opakowanie(pSet, o ? kogo_malzonka : kogo_podatnika) : nullptr)
            for (const char* kto : {"Podatnik.", "Malzonek."})
                if (TPoleFormularza* p = PoleKlucza(w, QLatin1String(kto) + cKluczPrzychodu);
                    p && !p->GetEmpty())
                    Ustaw(p, cPrzychodSredni);
    if (pSet) Licz(pSet);
    return pSet;
}

// A low income for each person of a return: the tax leaves the child relief unused, and the contributions
// cap its refund: the health ones alone, above the relief for one child's year and below that for a year and
// a month of another, so that the cap bites where a person claims two children.
const QString cSkladkiZdrowotneNiskie = QStringLiteral("1150");

TIntfPtr<IDataTransferSet> Niskie(TIntfPtr<IDataTransferSet> pSet) {
    for (int o : {0, 1})
        if (TDataTransferForm_* w = pSet ? Opakowanie(pSet, o ? kogo_malzonka : kogo_podatnika) : nullptr)
            for (const QString& kto : {QStringLiteral("Podatnik."), QStringLiteral("Malzonek.")})
                if (TPoleFormularza* p = PoleKlucza(w, kto + cKluczPrzychodu); p && !p->GetEmpty()) {
                    Ustaw(p, cPrzychodNiski);
                    if (TPoleFormularza* q = PoleKlucza(w, kto + cSkladkiNiskie[1].first.mid(9)))
                        Ustaw(q, cSkladkiZdrowotneNiskie);
                }
    if (pSet) Licz(pSet);
    return pSet;
}

// The child relief of a year and of a month for one child.
const Currency cUlgaNaDzieckoRok = Currency::FromDouble(1112.04),
               cUlgaNaDzieckoMiesiac = Currency::FromDouble(92.67);

const QString cBlokDziecka = QStringLiteral("PITO_DaneIdentyfikacyjneDziecka[");

// The child's block a PIT/O key lies in (0: none) and the same key in another block.
int BlokDziecka(const QString& pKlucz) {
    const qsizetype i = pKlucz.indexOf(cBlokDziecka);
    return i < 0 ? 0 : pKlucz.mid(i + cBlokDziecka.size(), 1).toInt();
}
QString WBloku(const QString& pKlucz, int pBlok) {
    const qsizetype i = pKlucz.indexOf(cBlokDziecka);
    if (i < 0) return pKlucz;
    QString k = pKlucz;
    k.replace(i + cBlokDziecka.size(), 1, QString::number(pBlok));
    return k;
}

// A person's block claims the relief for the child: the whole year, a month or an amount due; a PIT-37's
// test counts the relief for families of four and more too.
bool BlokRoszczacy(const std::map<QString, QString>& pAneks, int pBlok, const QString& pCzesc, bool pPIT37) {
    const QString blok = QStringLiteral("PITO.") + pCzesc + cBlokDziecka + QString::number(pBlok) + u']';
    for (const auto& [k, t] : pAneks) {
        if (!k.startsWith(blok) || t.isEmpty()) continue;
        if (k.contains(QLatin1String(".PITO_OdliczenieCalyRok.")) ||
            k.contains(QLatin1String(".PITO_OdliczenieMiesiac.")) ||
            k.contains(QLatin1String("PrzyslugOdliczenieZTytUlgiNaDzieci")) ||
            (pPIT37 && k.contains(QLatin1String(".PITO_UlgaDlaRodzin4Plus."))))
            return true;
    }
    return false;
}

// The child's identity, shared by the persons, is in the block.
bool BlokZDzieckiem(const std::map<QString, QString>& pAneks, int pBlok) {
    const QString blok = QStringLiteral("PITO.") + cBlokDziecka + QString::number(pBlok) + u']';
    return std::any_of(pAneks.begin(), pAneks.end(),
                       [&](const auto& w) { return w.first.startsWith(blok) && !w.second.isEmpty(); });
}

// What one change of kind leaves of the first annex of a shared list typed on the returns (by return): each
// person's part goes with its person; the spouse's own copy of a split takes the annex's own boxes too. Of
// a PIT/O's children, a split gives each own return the blocks its person claims (the taxpayer also those
// nobody claims that name a child), in its first free blocks, and a join puts the spouse's blocks in the
// joint annex's first free ones. pPIT37: the return of the person is a PIT-37 after the change.
// The couple's choices of a joint PIT/O, one copy a person: the method of the child relief, the income
// condition, the method of the art. 27g relief and the halving of the monument expenses. A joint return
// holds one choice for the couple in both copies.
const char* const cWyboryPary[][2] = {
    {"PITO.PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.",
     "PITO.PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_mal."},
    {"PITO.PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_pod.",
     "PITO.PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_mal."},
    {"PITO.PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_pod.",
     "PITO.PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_mal."},
    {"PITO.Podatnik.PITO_UlgaNaZabytki.PITO_pp4aUlgaNaZabytki.",
     "PITO.Malzonek.PITO_UlgaNaZabytki.PITO_pp4aUlgaNaZabytki."}};
const QString cWarunekDochodu = QStringLiteral("PITO.PITO_pp3UlgaNaDzieci.PITO_pp3UlgaNaDzieci_");
const QString cWarunekMalzonkow = QStringLiteral(".DochodMalzonkowWZwiazkuPrzezCalyRok.");

// The income condition of one person's own return a joint return has no option of: the join keeps it in its
// record, by person, and the own return of a split takes it back.
using TZapisWarunku = std::map<int, QString>;

std::map<int, std::map<QString, QString>> PoZmianie(const std::map<int, std::map<QString, QString>>& pPrzed,
                                                    TRyco_2022 pRodzaj, int pZ, int pNa,
                                                    const std::function<bool(int)>& pPIT37,
                                                    TZapisWarunku& pZapis) {
    std::map<int, std::map<QString, QString>> po;
    for (const auto& [zwrot, aneks] : pPrzed) {
        bool jej = false;
        for (const auto& [k, t] : aneks)
            if (auto gdzie = CelKluczaWspolnego(zwrot, k, pZ, pNa, CalyZOsoba(pRodzaj))) {
                po[gdzie->first][gdzie->second] = t;
                jej = jej || gdzie->first == 1;
            }
        if (jej && !CalyZOsoba(pRodzaj))
            for (const auto& [k, t] : aneks)
                if (CzescKlucza(k, nullptr) < 0) po[1][k] = t;
    }
    // The payment orders of a joint return are the return's: each own PIT-37 of a split takes them.
    if (pRodzaj == USPW1 && pZ == 3 && pNa == 4 && pPIT37(1) && po.count(0)) po[1] = po[0];
    if (pRodzaj != PITO) return po;
    // Into a joint return each own return's income condition of another kind than the spouses' goes to the
    // record; out of it, each own return takes its person's back where it holds none.
    if (pNa == 3 && pZ != 3) {
        pZapis.clear();
        for (const auto& [zwrot, aneks] : pPrzed)
            for (const auto& [k, t] : aneks)
                if (k.startsWith(cWarunekDochodu + QStringLiteral("pod.")) && !t.isEmpty() &&
                    !k.contains(cWarunekMalzonkow))
                    pZapis[zwrot] = k;
        for (auto& [zwrot, a] : po)
            std::erase_if(a, [](const auto& w) {
                return w.first.startsWith(cWarunekDochodu) && !w.first.contains(cWarunekMalzonkow);
            });
        for (auto& [zwrot, a] : po)
            for (const auto& para : cWyboryPary)
                for (int i : {0, 1}) {
                    // The halving of the monument expenses follows the taxpayer's copy.
                    if (i == 1 && QLatin1String(para[0]).contains(QLatin1String("pp4aUlgaNaZabytki")))
                        continue;
                    std::map<QString, QString> dodane;
                    for (const auto& [k, t] : a)
                        if (k.startsWith(QLatin1String(para[i])))
                            dodane[QLatin1String(para[1 - i]) + k.mid(int(strlen(para[i])))] = t;
                    a.insert(dodane.begin(), dodane.end());
                }
    } else if (pZ == 3 && pNa != 3) {
        for (const auto& [osoba, k] : pZapis)
            if (pNa == 4 || osoba == 0) {
                auto& a = po[osoba];
                if (std::none_of(a.begin(), a.end(), [](const auto& w) {
                        return w.first.startsWith(cWarunekDochodu + QStringLiteral("pod."));
                    }))
                    a[k] = QStringLiteral("tak");
            }
        pZapis.clear();
    }
    // A single parent's income condition is the single parent's: the annex sets it.
    if (pNa == 2)
        for (auto& [zwrot, a] : po)
            std::erase_if(a, [](const auto& w) {
                return w.first.startsWith(cWarunekDochodu) &&
                       !w.first.contains(QLatin1String(".DochodOsSamotnieWychowujacejDziecko."));
            });
    const auto bloki = [](const std::map<QString, QString>& a, const QString& pCzesc) {
        std::set<int> b;
        for (const auto& [k, t] : a)
            if (const int n = BlokDziecka(k);
                n && !t.isEmpty() && k.startsWith(QStringLiteral("PITO.") + pCzesc))
                b.insert(n);
        return b;
    };
    // The blocks of a part moved to the first free ones, in order.
    const auto przenies = [](std::map<QString, QString>& a, const QString& pCzesc,
                             const std::set<int>& pBloki, std::set<int> pZajete, bool pTozsamosc) {
        std::map<QString, QString> nowe;
        for (int b : pBloki) {
            int cel = 1;
            while (pZajete.count(cel))
                ++cel;
            pZajete.insert(cel);
            for (auto it = a.begin(); it != a.end();) {
                const bool czesc = it->first.startsWith(QStringLiteral("PITO.") + pCzesc + cBlokDziecka);
                const bool dziecko =
                    pTozsamosc && it->first.startsWith(QStringLiteral("PITO.") + cBlokDziecka);
                if ((czesc || dziecko) && BlokDziecka(it->first) == b) {
                    nowe[WBloku(it->first, cel)] = it->second;
                    it = a.erase(it);
                } else {
                    ++it;
                }
            }
        }
        a.insert(nowe.begin(), nowe.end());
    };
    if (pZ == 3 && pNa != 3) {
        for (auto& [zwrot, a] : po) {
            // The part of the own person: claimed, or the taxpayer's with a child nobody claims.
            std::set<int> jego = bloki(a, QStringLiteral("Podatnik.")), wlasne;
            for (int b : jego)
                if (BlokRoszczacy(a, b, QStringLiteral("Podatnik."), pPIT37(zwrot)) ||
                    (zwrot == 0 && BlokZDzieckiem(a, b)))
                    wlasne.insert(b);
            for (int b : jego)
                if (!wlasne.count(b))
                    std::erase_if(a, [&](const auto& w) { return BlokDziecka(w.first) == b; });
            przenies(a, QStringLiteral("Podatnik."), wlasne, {}, true);
        }
    } else if (pZ == 4 && pNa == 3 && po.count(0)) {
        auto& a = po[0];
        std::set<int> zajete = bloki(a, QStringLiteral("Podatnik."));
        for (const auto& [k, t] : a)
            if (BlokDziecka(k) && k.startsWith(QStringLiteral("PITO.") + cBlokDziecka))
                zajete.insert(BlokDziecka(k));
        przenies(a, QStringLiteral("Malzonek."), bloki(a, QStringLiteral("Malzonek.")), zajete, false);
    }
    return po;
}

// A start of the decisions' walk.
struct TStartDecyzji {
    std::string Nazwa;
    std::function<TIntfPtr<IDataTransferSet>()> Utworz;
    int Rodzaj;
    int Zwrot;
    std::vector<int> Na;
    // A low income: the child relief above the tax is refunded, and a decision of a child's block is typed
    // after the neutral child, so that the person claims two children.
    bool ZwrotUlgi = false;
};

// The decision boxes of the first annex of a shared list of the start's return, by key (an option by its
// own key): the identification's strike-outs and the mark of no spouse follow the persons' records and are
// walked with the annex whole, and a one person's return (pJednaOsoba) is typed in its own person's column,
// the other's being the joint return's. Of the children's blocks each decision is taken once per person, in a
// block of its own, the blocks taken in turn.
std::vector<QString> Decyzje(TDataTransferForm_* pZal, bool pJednaOsoba) {
    std::vector<QString> d;
    std::map<QString, int> blokRodzaju;
    for (int i = 0; i < pZal->ItemCount(); ++i) {
        TDataTransferItem* item = pZal->Item(i);
        TPoleFormularza* p = item ? item->PFBox() : nullptr;
        if (!p || !dynamic_cast<TPFLogiczne*>(p) || p->ClassName() == QLatin1String("TDataTransferChoice"))
            continue;
        if (auto* o = dynamic_cast<TEnumItem*>(p); o && o->GetValue()) continue;
        if (p->ClassName().endsWith(QLatin1String("SkreslenieNIP")) ||
            p->ClassName().endsWith(QLatin1String("SkresleniePESEL")) ||
            p->ClassName() == QLatin1String("TPodatnBezMalzonk"))
            continue;
        const QString k = Klucz(item->GetAnalytic());
        // A row's strike-outs follow the row's number as the identification's do: the program sets them.
        if (k.contains(QLatin1String("_SkreslenieNIP")) || k.contains(QLatin1String("_SkresleniePESEL")))
            continue;
        if (pJednaOsoba && CzescKlucza(k, nullptr) == 1) continue;
        if (const int b = BlokDziecka(k)) {
            const auto [it, nowy] = blokRodzaju.try_emplace(WBloku(k, 0), 1 + int(blokRodzaju.size()) % 8);
            if (b != it->second) continue;
        }
        d.push_back(k);
    }
    return d;
}

// The neutral data a person types before a decision that asks for it: one child of the decision's person,
// claimed for the whole year.
QString KluczKontekstu(const QString& pDecyzja) {
    return QStringLiteral("PITO.") +
           (CzescKlucza(pDecyzja, nullptr) == 1 ? QStringLiteral("Malzonek.") : QStringLiteral("Podatnik.")) +
           cBlokDziecka +
           QStringLiteral("1].PITO_OdliczeniePITOsobaFizyczna.PITO_OdliczenieCalyRok.Logiczny");
}

// The child relief each part of each return claims in what stands typed on the first PIT/O, by the figure
// of the person's deductions from tax: a year or a month of the relief for one child.
std::map<TMiejsce, Currency> UlgiDzieci(const std::map<int, std::map<QString, QString>>& pAneksy) {
    std::map<TMiejsce, Currency> u;
    for (const auto& [zwrot, a] : pAneksy)
        for (const auto& [k, t] : a) {
            if (t.isEmpty() || !BlokDziecka(k)) continue;
            const QString czesc = k.startsWith(QLatin1String("PITO.Malzonek.")) ? QStringLiteral("Malzonek.")
                                                                                : QStringLiteral("Podatnik.");
            const QString figura = czesc + QStringLiteral("PIT36PIT37_OdliczeniaOdPodatku.Kwota");
            if (k.contains(QLatin1String(".PITO_OdliczenieCalyRok.")))
                u[{zwrot, figura}] += cUlgaNaDzieckoRok;
            else if (k.contains(QLatin1String(".PITO_OdliczenieMiesiac.")))
                u[{zwrot, figura}] += cUlgaNaDzieckoMiesiac;
        }
    return u;
}

// The first annex of the kind on each return of a settlement, what stands typed in it.
std::map<int, std::map<QString, QString>> PierwszeAneksy(const TIntfPtr<IDataTransferSet>& pSet,
                                                         TRyco_2022 pRodzaj) {
    std::map<int, std::map<QString, QString>> a;
    for (const auto& [m, w] : WszystkieZalaczniki(pSet))
        if (std::get<2>(m) == pRodzaj && std::get<3>(m) == 0 && std::get<4>(m) < 0) a[std::get<0>(m)] = w;
    return a;
}

// The same by return and list: an annex a person owns stands in the list of its person.
std::map<TLista, std::map<QString, QString>> PierwszeAneksyList(const TIntfPtr<IDataTransferSet>& pSet,
                                                                TRyco_2022 pRodzaj) {
    std::map<TLista, std::map<QString, QString>> a;
    for (const auto& [m, w] : WszystkieZalaczniki(pSet))
        if (std::get<2>(m) == pRodzaj && std::get<3>(m) == 0 && std::get<4>(m) < 0)
            a[{std::get<0>(m), std::get<1>(m)}] = w;
    return a;
}

// A decision that no neutral data enables, with its reason.
QString RegulaNieWlaczonejDecyzji(const QString& pKlucz, int pRodzaj) {
    // A joint return's income condition is the spouses' one, a single parent's the single parent's: the
    // kind switches the others off.
    if (pRodzaj == 3 && pKlucz.startsWith(cWarunekDochodu) && !pKlucz.contains(cWarunekMalzonkow))
        return QStringLiteral("warunek dochodowy zeznania wspólnego jest warunkiem małżonków");
    if (pRodzaj == 2 && pKlucz.startsWith(cWarunekDochodu) &&
        !pKlucz.contains(QLatin1String(".DochodOsSamotnieWychowujacejDziecko.")))
        return QStringLiteral("warunek dochodowy samotnego rodzica jest jego warunkiem");
    // The spouses' joint child relief is a choice of spouses apart with a PIT/O each, the relief computed by
    // the program: no decision of one annex has it.
    if (pKlucz.contains(QLatin1String(".PITO_pp2UlgaNaDzieci.")))
        return QStringLiteral("wspólna ulga na dzieci małżonków wymaga PIT/O obojga osobno");
    return {};
}

// A decision the annex takes from its return whatever is typed, with its reason.
QString RegulaNieprzyjetejDecyzji(const QString& pKlucz) {
    // An SSE-R of a PIT-36 is a natural person's, taxed by the scale: the annex checks both.
    if (pKlucz == QLatin1String("SSER.SSER_InformacjaOSkaladajacym.Prawnych.Logiczny") ||
        (pKlucz.startsWith(QLatin1String("SSER.")) && pKlucz.contains(QLatin1String(".FormaOpodatPodatek"))))
        return QStringLiteral("SSE-R zeznania PIT-36 jest osoby fizycznej opodatkowanej według skali");
    return {};
}

// The additional refund of the child relief the tax leaves unused: each part's difference between the relief
// due and the relief deducted (the other person's part only on joint taxation), and the refund, the sum of
// the differences as far as the return's contributions reach (an own return of the spouse apart takes them
// less what the taxpayer's own return refunds already); the total refund grows by it where nothing is to pay.
// The contributions are read where they stand typed.
void SprawdzZwrotUlgi(const TIntfPtr<IDataTransferSet>& pCel, const TStan& pBylo, const TStan& pLiczby,
                      const std::map<TMiejsce, Currency>& pUlgi,
                      const std::map<TMiejsce, Currency>& pOdliczone, const std::string& pDroga,
                      std::vector<std::string>& pBledy) {
    const auto kwota = [](const auto& pMapa, const TMiejsce& pM) {
        const auto it = pMapa.find(pM);
        if constexpr (std::is_same_v<std::decay_t<decltype(it->second)>, Currency>)
            return it == pMapa.end() ? Currency() : it->second;
        else
            return it == pMapa.end() ? Currency() : Currency::FromDouble(it->second.toDouble());
    };
    const auto tekst = [](Currency c, bool pJest) {
        return pJest ? QString::number(c.ToDouble(), 'f', 2) : QString();
    };
    const TStan zwrot = ZwrotUlgiNaDzieci(pCel);
    const auto sprawdz = [&](int pZwrot, const QString& pKlucz, const QString& pMaByc) {
        const auto it = zwrot.find({pZwrot, pKlucz});
        const QString ma = it == zwrot.end() ? QString() : it->second;
        if (ma != pMaByc)
            pBledy.push_back(pDroga + " liczy " + std::to_string(pZwrot) + ":" + pKlucz.toStdString() +
                             " = '" + ma.toStdString() + "' zamiast '" + pMaByc.toStdString() + "'");
    };
    const int rodzaj = Obj(pCel)->GetRodzajRozliczenia();
    Currency jegoZwrot;
    for (int r : {0, 1}) {
        TDataTransferForm_* w = Opakowanie(pCel, r ? kogo_malzonka : kogo_podatnika);
        if (!w) continue;
        Currency roznice, skladki;
        for (const QString& kto : {QStringLiteral("Podatnik."), QStringLiteral("Malzonek.")}) {
            const TMiejsce ulga{r, kto + QStringLiteral("PIT36PIT37_OdliczeniaOdPodatku.Kwota")};
            const Currency d = rodzaj == 3 || kto.startsWith(u'P')
                                   ? kwota(pUlgi, ulga) - kwota(pOdliczone, ulga)
                                   : Currency();
            sprawdz(r, kto + QStringLiteral("PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod.Kwota"),
                    tekst(d, d > Currency()));
            roznice += std::max(d, Currency());
            for (const auto& [klucz, k] : cSkladkiNiskie)
                if (TPoleFormularza* p = PoleKlucza(w, kto + klucz.mid(9)); p && DaneUzytkownika(p))
                    skladki += Currency::FromDouble(Tekst(p).toDouble());
        }
        const Currency limit = skladki - (rodzaj == 4 && r == 1 ? jegoZwrot : Currency());
        const Currency k = std::max(Currency(), std::min(roznice, limit));
        sprawdz(r, QStringLiteral("PIT36PIT37_PrzyslugKwRoznicy.Kwota"), tekst(k, roznice > Currency()));
        if (r == 0) jegoZwrot = k;
        const TMiejsce laczna{r, QStringLiteral("PIT36PIT37_LacznaKwZwrotu.Kwota")};
        if (kwota(pBylo, {r, QStringLiteral("PIT36PIT37_KwotaDoZaplaty.Kwota")}) == Currency()) {
            const QString t = tekst(kwota(pBylo, laczna) + k, true),
                          ma = pLiczby.count(laczna) ? pLiczby.at(laczna) : QString();
            if (ma != t)
                pBledy.push_back(pDroga + " liczy " + std::to_string(r) + ":" + laczna.second.toStdString() +
                                 " = '" + ma.toStdString() + "' zamiast '" + t.toStdString() + "'");
        }
    }
}

void SprawdzDecyzjeZalacznika(const TStartDecyzji& pStart, TRyco_2022 pRodzaj,
                              std::vector<std::string>& pBledy, int& pPol) {
    const TKogoDanePIT zwrot = pStart.Zwrot ? kogo_malzonka : kogo_podatnika;
    // An annex a person owns (a PIT-36's) stands in the list of the return's person and travels whole.
    bool osobowa = false;
    const TLista lista{pStart.Zwrot, 0};
    const auto nowy = [&]() -> std::pair<TIntfPtr<IDataTransferSet>, TDataTransferForm_*> {
        TIntfPtr<IDataTransferSet> set = pStart.Utworz();
        TDataTransferForm_* w = set ? Opakowanie(set, zwrot) : nullptr;
        for (auto [rodzaj, o] : w ? RodzajeList(w) : std::vector<std::pair<TRyco_2022, bool>>())
            if (rodzaj == pRodzaj) osobowa = o;
        TDataTransferForm_* z = !w        ? nullptr
                                : osobowa ? NowyZalacznik(set, {pStart.Zwrot, pStart.Zwrot, pRodzaj, 0, -1})
                                          : w->GetAnnex(pRodzaj, kogo_podatnika, 0, true);
        if (set) Licz(set);
        return {set, z && z->Form() ? z : nullptr};
    };
    auto [wzor, zalWzoru] = nowy();
    const std::string nazwa = pStart.Nazwa + " " + std::to_string(int(pRodzaj));
    if (!zalWzoru) {
        pBledy.push_back(nazwa + ": nie daje się dodać");
        return;
    }
    // The figures of each road with the annex empty: what a decision's relief reduces.
    std::map<int, TStan> bezDecyzji;
    for (int na : pStart.Na) {
        TZrobione zrobione;
        if (TIntfPtr<IDataTransferSet> cel = Cel(wzor, na, zrobione)) bezDecyzji[na] = Liczby(cel);
    }
    for (const QString& decyzja : Decyzje(zalWzoru, pStart.Rodzaj != 3)) {
        auto [set, zal] = nowy();
        const std::string opis = nazwa + " " + decyzja.toStdString();
        TPoleFormularza* p = PoleKlucza(zal, decyzja);
        if (p && (!DoWpisania(zal, p) || (pStart.ZwrotUlgi && BlokDziecka(decyzja) > 1)))
            if (TPoleFormularza* k = PoleKlucza(zal, KluczKontekstu(decyzja)); k && DoWpisania(zal, k)) {
                Wpisz(k);
                Licz(set);
            }
        if (!p || !DoWpisania(zal, p)) {
            if (RegulaNieWlaczonejDecyzji(decyzja, pStart.Rodzaj).isEmpty())
                pBledy.push_back(opis + ": nie włącza się");
            continue;
        }
        if (auto* o = dynamic_cast<TEnumItem*>(p))
            o->SetValue(true);
        else
            Wpisz(p);
        Licz(set);
        const auto przed = PierwszeAneksy(set, pRodzaj);
        const auto przedListy = PierwszeAneksyList(set, pRodzaj);
        const TLista wpisana = osobowa ? TLista{pStart.Zwrot, pStart.Zwrot} : lista;
        if (!przedListy.count(wpisana) || !przedListy.at(wpisana).count(decyzja)) {
            if (!RegulaNieprzyjetejDecyzji(decyzja).isEmpty()) continue;
            pBledy.push_back(opis + ": nie przyjmuje wpisu");
            continue;
        }
        ++pPol;
        for (int na : pStart.Na) {
            const std::string droga = opis + " po zmianie na " + std::to_string(na);
            TZrobione zrobione, zrobioneRozliczenia;
            TIntfPtr<IDataTransferSet> cel = CelDrogi(set, na, zrobione, droga, pBledy);
            if (!cel) continue;
            if (TIntfPtr<IDataTransferSet> r = Cel(set, na, zrobioneRozliczenia, TDroga::Rozliczenie))
                RozneZalaczniki(WszystkieZalaczniki(r), WszystkieZalaczniki(cel), droga + " rozliczeniem ma",
                                "eksport", pBledy);
            // Each change of the road in turn, the returns' kinds after it as the road makes them.
            std::map<int, std::map<QString, QString>> oczekiwane = przed;
            TZapisWarunku zapis;
            int z = pStart.Rodzaj, droga1 = pStart.Rodzaj;
            // A PIT/D and its PIT/2K travel whole: the road as a whole says whose they are at its end.
            if (CalyZOsoba(pRodzaj))
                oczekiwane = PoZmianie(
                    oczekiwane, pRodzaj, z, na, [](int) { return true; }, zapis);
            for (int noga : CalyZOsoba(pRodzaj) || osobowa ? std::vector<int>() : Nogi(na)) {
                droga1 = droga1 * 10 + noga;
                TZrobione poDrodze;
                const int d = droga1 >= 100 ? droga1 : noga;
                TIntfPtr<IDataTransferSet> po = d == na ? cel : Cel(set, d, poDrodze);
                oczekiwane = PoZmianie(
                    oczekiwane, pRodzaj, z, noga, [&](int o) { return po && !PIT36(po, o); }, zapis);
                z = noga;
            }
            std::erase_if(oczekiwane, [](const auto& a) { return a.second.empty(); });
            // By return and list: a shared annex stands in the return's one list, a person's own annex goes
            // whole with its list.
            std::map<TLista, std::map<QString, QString>> oczekiwaneListy;
            if (osobowa) {
                for (const auto& [l, a] : przedListy)
                    if (std::optional<TLista> g = CelListy(l, true, pStart.Rodzaj, na))
                        oczekiwaneListy[*g] = a;
            } else {
                for (const auto& [o, a] : oczekiwane)
                    oczekiwaneListy[{o, 0}] = a;
            }
            const auto jest = PierwszeAneksyList(cel, pRodzaj);
            for (const TLista& l : KluczeObu(jest, oczekiwaneListy)) {
                const int o = l.first;
                const auto a = jest.count(l) ? jest.at(l) : std::map<QString, QString>();
                const auto b =
                    oczekiwaneListy.count(l) ? oczekiwaneListy.at(l) : std::map<QString, QString>();
                for (const QString& k : KluczeObu(a, b)) {
                    const QString x = a.count(k) ? a.at(k) : QString(), y = b.count(k) ? b.at(k) : QString();
                    if (x == y) continue;
                    TSprawaZal s{k, pRodzaj, pStart.Rodzaj, na, !y.isEmpty(), o};
                    TDataTransferForm_* zc = Zalacznik(cel, {l.first, l.second, pRodzaj, 0, -1});
                    s.Pole = zc ? PoleKlucza(zc, k) : nullptr;
                    if (RegulaZalacznika(s).isEmpty())
                        pBledy.push_back(droga + " " + std::to_string(o) + "/" + std::to_string(l.second) +
                                         ": " + k.toStdString() + " = '" + x.toStdString() + "' zamiast '" +
                                         y.toStdString() + "'");
                }
            }
            // The relief a child's claim gives is deducted in the part of the claim's person, as far as the
            // return's tax left after the deductions without it reaches, and the tax after deductions falls
            // by as much.
            if (!bezDecyzji.count(na)) continue;
            const TStan liczby = Liczby(cel);
            const auto kwota = [](const TStan& pStan, const TMiejsce& pM) {
                const auto it = pStan.find(pM);
                return it == pStan.end() ? Currency() : Currency::FromDouble(it->second.toDouble());
            };
            std::map<int, Currency> odliczone;
            std::map<TMiejsce, Currency> odliczoneCzesci;
            const std::map<TMiejsce, Currency> ulgi = UlgiDzieci(oczekiwane);
            // A decision that claims no relief leaves every figure as it was.
            if (ulgi.empty()) Rozne(liczby, bezDecyzji[na], droga + " liczy", pBledy, "bez decyzji");
            for (const auto& [m, ulga] : ulgi) {
                const TStan& bylo = bezDecyzji[na];
                const TMiejsce podatek{m.first, QStringLiteral("PIT36PIT37_PodatekPoOdliczeniach.Kwota")};
                const Currency zostalo = kwota(bylo, podatek) - odliczone[m.first];
                const Currency odliczenie = std::max(Currency(), std::min(ulga, zostalo));
                odliczone[m.first] += odliczenie;
                odliczoneCzesci[m] += odliczenie;
                for (const auto& [figura, ma_byc] :
                     {std::pair{m, kwota(bylo, m) + odliczenie},
                      std::pair{podatek, kwota(bylo, podatek) - odliczone[m.first]}}) {
                    const QString ma = liczby.count(figura) ? liczby.at(figura) : QString();
                    const QString t = QString::number(ma_byc.ToDouble(), 'f', 2);
                    if (ma != t)
                        pBledy.push_back(droga + " liczy " + std::to_string(figura.first) + ":" +
                                         figura.second.toStdString() + " = '" + ma.toStdString() +
                                         "' zamiast '" + t.toStdString() + "'");
                }
            }
            if (pStart.ZwrotUlgi)
                SprawdzZwrotUlgi(cel, bezDecyzji[na], liczby, ulgi, odliczoneCzesci, droga, pBledy);
        }
    }
}

void SprawdzDecyzje(const TStartDecyzji& pStart, std::initializer_list<TRyco_2022> pRodzaje) {
    std::vector<std::string> bledy;
    int pol = 0;
    for (TRyco_2022 r : pRodzaje)
        SprawdzDecyzjeZalacznika(pStart, r, bledy, pol);
    EXPECT_GT(pol, 0);
    Zglos(bledy, pol);
}

// The decisions of a joint PIT-37's annexes, split (where a child's block goes with the person who claims
// it, and the relief for families of four and more is a claim), made one person's and split and joined back.
TEST(KonwerterKazdePole, DecyzjeZalacznikowWspolnegoPIT37) {
    SprawdzDecyzje({"wspólny PIT-37", [] { return Srednie(Wspolny(rp_PIT37)); }, 3, 0, {4, 1, 2, 343}},
                   {PITO, PITD, PIT2K, ORDZU, USPW1});
}

// A joint PIT-36 split: the relief for families of four and more alone claims no child there.
TEST(KonwerterKazdePole, DecyzjePITOWspolnegoPIT36) {
    SprawdzDecyzje({"wspólny PIT-36", [] { return Srednie(Wspolny(rp_PIT36)); }, 3, 0, {4, 1, 343}}, {PITO});
}

// Each own PIT-37 apart: joined (her children in the joint annex's first free blocks), his to one person,
// and joined and split back.
TEST(KonwerterKazdePole, DecyzjeZalacznikowJegoPIT37Osobno) {
    SprawdzDecyzje(
        {"jego PIT-37 osobno", [] { return Srednie(Osobno(rp_PIT37, rp_PIT37)); }, 4, 0, {3, 1, 2, 434}},
        {PITO, PITD, PIT2K, ORDZU, USPW1});
}

TEST(KonwerterKazdePole, DecyzjeZalacznikowJejPIT37Osobno) {
    SprawdzDecyzje({"jej PIT-37 osobno", [] { return Srednie(Osobno(rp_PIT37, rp_PIT37)); }, 4, 1, {3, 434}},
                   {PITO, PITD, PIT2K, ORDZU, USPW1});
}

// Each own PIT-36 apart, beside the other person's PIT-37, on the roads of its PIT-37 version: the shared
// annexes and every annex a PIT-36 carries (the kinds whose field maps hold no decision give none: PIT/Z,
// PIT/DS, PIT/MIT, PIT/PM, PIT/SE).
void SprawdzDecyzjePIT36(const TStartDecyzji& pStart) {
    TIntfPtr<IDataTransferSet> set = pStart.Utworz();
    TDataTransferForm_* w = set ? Opakowanie(set, pStart.Zwrot ? kogo_malzonka : kogo_podatnika) : nullptr;
    ASSERT_TRUE(w && PIT36(set, pStart.Zwrot)) << pStart.Nazwa;
    std::vector<std::string> bledy;
    int pol = 0;
    for (auto [rodzaj, osobowa] : RodzajeList(w))
        SprawdzDecyzjeZalacznika(pStart, rodzaj, bledy, pol);
    EXPECT_GT(pol, 0);
    Zglos(bledy, pol);
}

TEST(KonwerterKazdePole, DecyzjeZalacznikowJegoPIT36Osobno) {
    SprawdzDecyzjePIT36(
        {"jego PIT-36 osobno", [] { return Srednie(Osobno(rp_PIT36, rp_PIT37)); }, 4, 0, {3, 1, 2, 434}});
}

TEST(KonwerterKazdePole, DecyzjeZalacznikowJejPIT36Osobno) {
    SprawdzDecyzjePIT36(
        {"jej PIT-36 osobno", [] { return Srednie(Osobno(rp_PIT37, rp_PIT36)); }, 4, 1, {3, 434}});
}

// One person's PIT-37: to the other one-person kind, joint, apart and back through the joint kind.
TEST(KonwerterKazdePole, DecyzjeZalacznikowJednegoPodatnikaPIT37) {
    SprawdzDecyzje(
        {"jednego podatnika PIT-37", [] { return Srednie(Jeden(1, rp_PIT37)); }, 1, 0, {2, 3, 4, 131}},
        {PITO, PITD, PIT2K, ORDZU, USPW1});
}

TEST(KonwerterKazdePole, DecyzjeZalacznikowSamotnegoRodzicaPIT37) {
    SprawdzDecyzje(
        {"samotnego rodzica PIT-37", [] { return Srednie(Jeden(2, rp_PIT37)); }, 2, 0, {1, 3, 4, 232}},
        {PITO, PITD, PIT2K, ORDZU, USPW1});
}

// On a low income the relief above the tax is refunded as far as the contributions reach: each decision of a
// PIT/O typed (a child's block after a child claimed for the whole year), on the starts of the walk above.
TEST(KonwerterKazdePole, DecyzjePITOZwrotuUlgiWspolnego) {
    const TStartDecyzji starty[] = {
        {"wspólny PIT-37 niski", [] { return Niskie(Wspolny(rp_PIT37)); }, 3, 0, {4, 1, 2, 343}, true},
        {"wspólny PIT-36 niski", [] { return Niskie(Wspolny(rp_PIT36)); }, 3, 0, {4, 1, 343}, true}};
    for (const TStartDecyzji& s : starty)
        SprawdzDecyzje(s, {PITO});
}

TEST(KonwerterKazdePole, DecyzjePITOZwrotuUlgiOsobno) {
    const TStartDecyzji starty[] = {
        {"jego PIT-37 osobno niski",
         [] { return Niskie(Osobno(rp_PIT37, rp_PIT37)); },
         4,
         0,
         {3, 1, 2, 434},
         true},
        {"jej PIT-37 osobno niski", [] { return Niskie(Osobno(rp_PIT37, rp_PIT37)); }, 4, 1, {3, 434}, true}};
    for (const TStartDecyzji& s : starty)
        SprawdzDecyzje(s, {PITO});
}

TEST(KonwerterKazdePole, DecyzjePITOZwrotuUlgiJednejOsoby) {
    const TStartDecyzji starty[] = {{"jednego podatnika PIT-37 niski",
                                     [] { return Niskie(Jeden(1, rp_PIT37)); },
                                     1,
                                     0,
                                     {2, 3, 4, 131},
                                     true},
                                    {"samotnego rodzica PIT-37 niski",
                                     [] { return Niskie(Jeden(2, rp_PIT37)); },
                                     2,
                                     0,
                                     {1, 3, 4, 232},
                                     true}};
    for (const TStartDecyzji& s : starty)
        SprawdzDecyzje(s, {PITO});
}

// ---------------------------------------------------------------- two persons in one box, edits between
// steps

// The other person's return of a pair: her own beside his, or on a joint return the same one.
TDataTransferForm_* DrugiZwrot(const TIntfPtr<IDataTransferSet>& pSet, const TStart& pStart) {
    if (!pStart.Oba) return nullptr;
    if (pStart.Rodzaj == 3) return Opakowanie(pSet, pStart.Osoba);
    return Opakowanie(pSet, pStart.Osoba == kogo_malzonka ? kogo_podatnika : kogo_malzonka);
}

// The other person's box of a key on a return whose own person is pOsoba's (a joint return holds it beside
// his); none where the key belongs to the return itself.
QString KluczDrugiego(const QString& pKlucz) {
    QString reszta;
    const int osoba = OsobaKlucza(pKlucz, &reszta);
    if (osoba < 0) return {};
    const bool flaga =
        !pKlucz.startsWith(QLatin1String("Podatnik.")) && !pKlucz.startsWith(QLatin1String("Malzonek."));
    return KluczOsoby(reszta, osoba == 0, flaga);
}

// The analytic path of the other person's box of the pair: her own return's is the same path, her part of a
// joint return the other person's part of it.
QString AnalitykaDrugiego(const TStart& pStart, const QString& pAnalityka) {
    if (pStart.Rodzaj != 3) return pAnalityka;
    const QString klucz = KluczAnalityki(pAnalityka), jej = KluczDrugiego(klucz);
    return jej.isEmpty() ? QString() : pAnalityka.left(pAnalityka.size() - klucz.size()) + jej;
}

// What a person does on the joint return between the join and the split of a road.
struct TEdycjaDrogi {
    enum TRodzaj { Brak, Zmieniona, Oprozniona, TylkoTam };
    TMiejsce Wpisane; // the box walked, in the start
    int Z = 0;        // the start's kind
    TRodzaj Rodzaj = Brak;
    bool Wybrana = false; // chosen on the first joint return the road made
    bool PIT36 = false;   // the joint return is a PIT-36
    TMiejsce Miejsce;     // the joint return's box edited (person 0)
    QString Wartosc;      // what it holds typed after the edit ("" none)
};

// The kind of edit the box's turn gives, else the next one that fits the box (with pTylkoTamZostaje a box
// whose turn types the other person's part takes no other); pWybierz is given the key edited.
TEdycjaDrogi::TRodzaj RodzajEdycji(TEdycjaDrogi::TRodzaj pPierwszy, bool pTylkoTamZostaje,
                                   const std::function<QString(bool pTylkoTam)>& pKlucz,
                                   const std::function<bool(const QString&, bool)>& pEdytowalne,
                                   const std::function<void(const QString&)>& pWybierz) {
    const TEdycjaDrogi::TRodzaj kolejne[] = {TEdycjaDrogi::Zmieniona, TEdycjaDrogi::Oprozniona,
                                             TEdycjaDrogi::TylkoTam};
    for (int i = 0; i < 3; ++i) {
        const TEdycjaDrogi::TRodzaj r = kolejne[(int(pPierwszy) - 1 + i) % 3];
        if (pTylkoTamZostaje && pPierwszy == TEdycjaDrogi::TylkoTam && r != TEdycjaDrogi::TylkoTam) continue;
        const QString klucz = pKlucz(r == TEdycjaDrogi::TylkoTam);
        if (pEdytowalne(klucz, r != TEdycjaDrogi::TylkoTam)) {
            pWybierz(klucz);
            return r;
        }
    }
    return TEdycjaDrogi::Brak;
}

// A typed box edited is the joint return's from there on; it stands on the joint return as a value of the
// return the walk reads (person cNaWspolnym: typed there between the steps).

// Where a box of the start stands on the joint return of the road's join: her amount of the one box and her
// choice of how the additional child refund is computed stand in his box (the couple's one).
std::optional<TMiejsce> NaWspolnym(const TMiejsce& pZrodlo, int pZ, bool pPIT36) {
    std::optional<TMiejsce> m = Cel(pZrodlo, pZ, 3);
    if (m && (JednoPoleMieszkaniowe(*m, 3, pPIT36) ||
              (m->second.startsWith(QLatin1String("Malzonek.")) &&
               m->second.contains(QLatin1String("PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci.")))))
        m->second = KluczOsoby(m->second.mid(9), false, false);
    return m;
}

// The edits go round the boxes by their keys: each box of the model is edited one way, all three ways come.
std::shared_ptr<TEdycjaDrogi> NowaEdycja(const std::vector<TMiejsce>& pKolejnosc, int pZ) {
    if (pKolejnosc.empty()) return nullptr;
    auto e = std::make_shared<TEdycjaDrogi>();
    e->Wpisane = pKolejnosc.front();
    e->Z = pZ;
    // The box alone can be changed or emptied; one that gave others to the user stays, and the other
    // person's part of it is typed.
    int suma = 0;
    for (const QChar c : e->Wpisane.second)
        suma += c.unicode();
    e->Rodzaj = pKolejnosc.size() > 1 ? TEdycjaDrogi::TylkoTam : TEdycjaDrogi::TRodzaj(1 + suma % 3);
    return e;
}

// Changes the box as a person would: another amount (below what the join brought, so no share of a person
// fits in it), another text, date or number; a tick taken off.
void Zmien(TPoleFormularza* p) {
    if (auto* k = dynamic_cast<TPFKwotowe*>(p))
        k->SetValue(Currency::FromDouble(k->GetEmpty() ? 617 : k->GetValue().ToDouble() / 2));
    else if (auto* l = dynamic_cast<TPFLogiczne*>(p))
        l->SetValue(!l->GetValue());
    else if (dynamic_cast<TPFData*>(p))
        p->SetAsVariant(QDate(2022, 6, 30));
    else if (dynamic_cast<TPFNumeryczne*>(p) || dynamic_cast<TPFDouble*>(p) || dynamic_cast<TPFEnum*>(p))
        Wpisz(p, 2);
    else
        p->SetAsVariant(QStringLiteral("99"));
    if (p->GetIsResultField()) p->SetCalcLockByUser(true);
    // The PIT-36 form view keeps what was typed beside the value.
    if (!p->GetImputValue().isEmpty()) p->SetImputValue(Tekst(p));
}

// The box emptied as the window empties it: a computed one is the program's again, a tick is taken off.
void Oproznij(TPoleFormularza* p) {
    if (auto* l = dynamic_cast<TPFLogiczne*>(p)) {
        l->SetValue(false);
        if (p->GetIsResultField()) p->SetCalcLockByUser(true);
        return;
    }
    p->SetEmpty(true);
    p->SetImputValue(QString());
    if (p->GetIsResultField()) p->SetCalcLockByUser(false);
}

// The edit of a kind: the box changed, emptied, or the other person's part typed where only it stands.
void Edytuj(TPoleFormularza* p, TEdycjaDrogi::TRodzaj pRodzaj) {
    if (pRodzaj == TEdycjaDrogi::Zmieniona)
        Zmien(p);
    else if (pRodzaj == TEdycjaDrogi::Oprozniona)
        Oproznij(p);
    else
        Wpisz(p, 2);
}

// The edit on the joint return of a road (the export's first, then the settlement's own, alike).
std::function<void(const TIntfPtr<IDataTransferSet>&)>
PoLaczeniu(const std::shared_ptr<TEdycjaDrogi>& pEdycja) {
    if (!pEdycja) return nullptr;
    return [e = pEdycja](const TIntfPtr<IDataTransferSet>& pWspolny) {
        TDataTransferForm_* w = Opakowanie(pWspolny, kogo_podatnika);
        if (!w) return;
        if (!e->Wybrana) {
            e->Wybrana = true;
            e->PIT36 = PIT36(pWspolny, 0);
            const std::optional<TMiejsce> m = NaWspolnym(e->Wpisane, e->Z, e->PIT36);
            const auto edytowalne = [&](const QString& pKlucz, bool pWpisane) {
                TPoleFormularza* q =
                    pKlucz.isEmpty() || pKlucz.contains(QLatin1Char('#')) ? nullptr : PoleMiejsca(w, pKlucz);
                return q && DoWpisania(w, q) && DaneUzytkownika(q) == pWpisane;
            };
            const TEdycjaDrogi::TRodzaj pierwszy = e->Rodzaj;
            e->Rodzaj = TEdycjaDrogi::Brak;
            if (m)
                e->Rodzaj = RodzajEdycji(
                    pierwszy, true,
                    [&](bool pTylkoTam) { return pTylkoTam ? KluczDrugiego(m->second) : m->second; },
                    edytowalne,
                    [&](const QString& pKlucz) {
                        e->Miejsce = {0, pKlucz};
                    });
        }
        if (!e->Rodzaj) return;
        TPoleFormularza* q = PoleMiejsca(w, e->Miejsce.second);
        if (!q) return;
        Edytuj(q, e->Rodzaj);
        Licz(pWspolny);
        e->Wartosc = DaneUzytkownika(q) ? Tekst(q) : QString();
    };
}

// The boxes of the model without an item, typed together: on the joint return each is changed, or emptied by
// its turn, and the value it then holds goes on (by box: its place on the joint return and that value).
std::function<void(const TIntfPtr<IDataTransferSet>&)>
EdycjaModelu(const TStart& pStart, const std::map<QString, QString>& pWpisane,
             std::map<QString, std::pair<TMiejsce, QString>>& pPoEdycji) {
    if (!pStart.Edycje) return nullptr;
    const int osoba = pStart.Osoba == kogo_malzonka ? 1 : 0;
    return [&pPoEdycji, wpisane = pWpisane, osoba,
            z = pStart.Rodzaj](const TIntfPtr<IDataTransferSet>& pWspolny) {
        TPITSkala* zwrot = Zwrot(pWspolny, kogo_podatnika);
        if (!zwrot) return;
        pPoEdycji.clear();
        for (const auto& [klucz, tekst] : wpisane) {
            const std::optional<TMiejsce> m = NaWspolnym({osoba, klucz}, z, PIT36(pWspolny, 0));
            TPoleFormularza* q = m && m->first == 0 ? PoleModelu(zwrot, m->second) : nullptr;
            if (!q || !q->GetEnabled() || !DaneUzytkownika(q)) continue;
            if (NowaEdycja({{osoba, klucz}}, z)->Rodzaj == TEdycjaDrogi::Oprozniona)
                Oproznij(q);
            else
                Zmien(q);
            pPoEdycji[klucz] = {*m, QString()};
        }
        Licz(pWspolny);
        for (auto& [klucz, e] : pPoEdycji)
            if (TPoleFormularza* q = PoleModelu(zwrot, e.first.second))
                e.second = DaneUzytkownika(q) ? Tekst(q) : QString();
    };
}

TStan WpisaneDrogi(const TStan& pWpisane, const TEdycjaDrogi* pEdycja) {
    TStan w = pWpisane;
    if (pEdycja && pEdycja->Rodzaj && !pEdycja->Wartosc.isEmpty())
        w[{cNaWspolnym, pEdycja->Miejsce.second}] = pEdycja->Wartosc;
    return w;
}

std::vector<TMiejsce> KolejnoscDrogi(const std::vector<TMiejsce>& pKolejnosc, const TEdycjaDrogi* pEdycja) {
    std::vector<TMiejsce> k = pKolejnosc;
    if (pEdycja && pEdycja->Rodzaj && !pEdycja->Wartosc.isEmpty())
        k.push_back({cNaWspolnym, pEdycja->Miejsce.second});
    return k;
}

// A value typed on the joint return is judged as one typed on a joint return: from there on.
void ZEdycji(TSprawa& pSprawa) {
    if (pSprawa.Zrodlo.first != cNaWspolnym) return;
    pSprawa.Zrodlo.first = 0;
    pSprawa.Z = 3;
    pSprawa.Droga = pSprawa.Na;
}

// ---------------------------------------------------------------- the refund account and who reports it

// A box of the account, or the tick of a person who reports it.
bool PoleKonta(const QString& pKlucz) {
    return PoleRachunku(pKlucz) || pKlucz == cFlagiOsob[0].first || pKlucz == cFlagiOsob[0].second;
}

// The boxes of an account a return holds: box - the typed entry that stands there.
using TKonto = std::map<QString, TMiejsce>;

// Two accounts are one when their holder (as a name, whatever the letter case), country, IBAN and SWIFT read
// the same; the currency is not compared. pPosiadaczZeZnaku: an account without a holder takes the other's.
bool TakieSamoKonto(const TKonto& pZ, const TKonto& pNa, const TStan& pWpisane, bool pPosiadaczZeZnaku) {
    const auto tekst = [&](const TKonto& k, const QString& pPole) {
        auto it = k.find(pPole);
        return it == k.end() ? QString() : pWpisane.at(it->second).trimmed().toUpper();
    };
    std::set<QString> pola;
    for (const TKonto* k : {&pZ, &pNa})
        for (const auto& [pole, wpis] : *k)
            if (!pole.startsWith(QLatin1String("PIT36PIT37_WalutaProwadzonRachun."))) pola.insert(pole);
    for (const QString& pole : pola) {
        const bool posiadacz = pole.startsWith(QLatin1String("PIT36PIT37_PosiadaczRachunku."));
        if (posiadacz && pPosiadaczZeZnaku && tekst(pZ, pole).isEmpty()) continue;
        if (tekst(pZ, pole) != tekst(pNa, pole)) return false;
    }
    return true;
}

bool BezKonta(const TKonto& pKonto, bool pZWaluta) {
    for (const auto& [pole, wpis] : pKonto)
        if (pZWaluta || !pole.startsWith(QLatin1String("PIT36PIT37_WalutaProwadzonRachun."))) return false;
    return true;
}

// Where the account's boxes and the ticks of who reports it stand at the end of a road (none: the key is no
// box of the account), by the rule of the account: a join takes his account, and hers in its place where he
// reports none, or where both report one account; where both report two, the joint return keeps his and her
// tick goes. A split gives the account to the own return of each person who reports it, and when nobody
// does, to the person whose own return the join took it from (the account is that person's, also retyped on
// the joint return), else to both. Any other change of kind copies the account as it stands.
std::optional<std::vector<TMiejsce>> KontoDrogi(const TMiejsce& pZrodlo, const TStan& pWpisane, int pZ,
                                                int pDroga, const TEdycjaDrogi* pEdycja) {
    if (!PoleKonta(pZrodlo.second)) return std::nullopt;
    const QString& zglaszaOn = cFlagiOsob[0].first;
    const QString& zglaszaInna = cFlagiOsob[0].second;
    std::map<TMiejsce, std::vector<TMiejsce>> gdzie; // each typed entry: where it stands
    for (const auto& [m, t] : pWpisane)
        if (m.first != cNaWspolnym && PoleKonta(m.second) &&
            (PoleRachunku(m.second) || t == QLatin1String("tak")))
            gdzie[m] = {m};
    // What a return holds: its account's boxes and its ticks, by key.
    const auto zwrot = [&](int pOsoba) {
        TKonto r;
        for (const auto& [wpis, miejsca] : gdzie)
            for (const TMiejsce& m : miejsca)
                if (m.first == pOsoba) r[m.second] = wpis;
        return r;
    };
    const auto konto = [](const TKonto& pZwrot) {
        TKonto k;
        for (const auto& [pole, wpis] : pZwrot)
            if (PoleRachunku(pole)) k[pole] = wpis;
        return k;
    };
    bool jego = false, jej = false; // the join took the account from his own return, from hers
    const std::vector<int> nogi = Nogi(pDroga);
    for (size_t i = 0; i < nogi.size(); ++i) {
        const int z = i ? nogi[i - 1] : pZ, na = nogi[i];
        std::map<TMiejsce, std::vector<TMiejsce>> po;
        if (z == 4 && na == 3) {
            const TKonto on = zwrot(0), ona = zwrot(1), jegoKonto = konto(on), jejKonto = konto(ona);
            TKonto wspolny = jegoKonto;
            if (on.count(zglaszaOn)) wspolny[zglaszaOn] = on.at(zglaszaOn);
            if (ona.count(zglaszaOn)) wspolny[zglaszaInna] = ona.at(zglaszaOn);
            if (!BezKonta(jejKonto, true)) {
                bool kopiuj = !on.count(zglaszaOn);
                if (!kopiuj && ona.count(zglaszaOn)) {
                    kopiuj = BezKonta(konto(wspolny), false) ||
                             TakieSamoKonto(jejKonto, konto(wspolny), pWpisane, false);
                    if (!kopiuj) wspolny.erase(zglaszaInna);
                }
                if (kopiuj) {
                    for (const auto& [pole, wpis] : jegoKonto)
                        wspolny.erase(pole);
                    for (const auto& [pole, wpis] : jejKonto)
                        wspolny[pole] = wpis;
                }
            }
            const TKonto k = konto(wspolny);
            jego = !k.empty() && !jegoKonto.empty() && TakieSamoKonto(jegoKonto, k, pWpisane, true);
            jej = !k.empty() && !jejKonto.empty() && TakieSamoKonto(jejKonto, k, pWpisane, true);
            for (const auto& [pole, wpis] : wspolny)
                po[wpis].push_back({0, pole});
        } else if (z == 3 && na == 4) {
            const TKonto wspolny = zwrot(0);
            const bool on = wspolny.count(zglaszaOn), ona = wspolny.count(zglaszaInna);
            for (int o : {0, 1}) {
                const bool dostaje = on || ona ? (o ? ona : on) : jego || jej ? (o ? jej : jego) : true;
                for (const auto& [pole, wpis] : wspolny)
                    if (PoleRachunku(pole) ? dostaje : pole == (o ? zglaszaInna : zglaszaOn))
                        po[wpis].push_back({o, PoleRachunku(pole) ? pole : zglaszaOn});
            }
            jego = jej = false;
        } else {
            for (const auto& [wpis, miejsca] : gdzie)
                for (const TMiejsce& m : miejsca)
                    if (std::optional<TMiejsce> c = Cel(m, z, na)) po[wpis].push_back(*c);
        }
        gdzie = po;
        // The edit after the join: what the join put in the box goes, what the person typed stands.
        if (na == 3 && i + 1 < nogi.size() && pEdycja && pEdycja->Rodzaj &&
            PoleKonta(pEdycja->Miejsce.second)) {
            if (pEdycja->Rodzaj != TEdycjaDrogi::TylkoTam)
                for (auto& [wpis, miejsca] : gdzie)
                    std::erase(miejsca, pEdycja->Miejsce);
            const TMiejsce wpis{cNaWspolnym, pEdycja->Miejsce.second};
            if (pWpisane.count(wpis) &&
                (PoleRachunku(wpis.second) || pWpisane.at(wpis) == QLatin1String("tak")))
                gdzie[wpis] = {pEdycja->Miejsce};
        }
    }
    return gdzie[pZrodlo];
}

// The box the edit changed: the box itself, or its choice (the two holder's marks are one choice, whose name
// the holder box copies); the other person's part of a box typed only there leaves the person's own.
bool TenSamWybor(const std::optional<TMiejsce>& pMiejsce, const TEdycjaDrogi& pEdycja) {
    const auto znak = [](const QString& k) { return k == cFlagiOsob[2].first || k == cFlagiOsob[2].second; };
    if (!pMiejsce) return false;
    if (znak(pMiejsce->second) && znak(pEdycja.Miejsce.second)) return true;
    return pEdycja.Rodzaj != TEdycjaDrogi::TylkoTam && *pMiejsce == pEdycja.Miejsce;
}

// The other information of both own returns a join puts together by the text rule: hers after his, with ", "
// between, unless it is empty or his in another letter case. Any other box keeps the first value.
QString TekstPolaczony(const QString& pKlucz, const QString& pJego, const QString& pJej) {
    if (!pKlucz.startsWith(QLatin1String("PIT36PIT37_InneInformacje.")) || pJej.isEmpty() ||
        pJej.toUpper() == pJego.toUpper())
        return pJego;
    return pJego.isEmpty() ? pJej : pJego + QStringLiteral(", ") + pJej;
}

std::vector<TMiejsce> GdzieDrogi(const TMiejsce& pZrodlo, int pZ, int pDroga, const TStan& pWpisane,
                                 const TEdycjaDrogi* pEdycja) {
    if (std::optional<std::vector<TMiejsce>> k = KontoDrogi(pZrodlo, pWpisane, pZ, pDroga, pEdycja))
        return *k;
    const std::vector<int> nogi = Nogi(pDroga);
    std::optional<TMiejsce> m;
    // A join keeps the attorney only where both own returns name the same one, as written.
    const QString pelnomocnik = QStringLiteral("PIT36PIT37_ImieNazwiskoPelnomocnika.");
    if (pZ == 4 && nogi.front() == 3 && pZrodlo.first != cNaWspolnym &&
        pZrodlo.second.startsWith(pelnomocnik)) {
        const auto on = pWpisane.find({0, pZrodlo.second}), ona = pWpisane.find({1, pZrodlo.second});
        if (on == pWpisane.end() || ona == pWpisane.end() || on->second != ona->second) return {};
    }
    if (pZrodlo.first == cNaWspolnym) {
        // Typed on the joint return: on from there as any value of a joint return.
        m = TMiejsce{0, pZrodlo.second};
        const auto laczenie = std::find(nogi.begin(), nogi.end(), 3);
        for (auto it = laczenie; m && it != nogi.end() && it + 1 != nogi.end(); ++it)
            m = Cel(*m, *it, *(it + 1));
    } else if (pEdycja && pEdycja->Rodzaj && TenSamWybor(NaWspolnym(pZrodlo, pZ, pEdycja->PIT36), *pEdycja)) {
        // The edit ended what the join brought to the box.
    } else {
        m = CelDrogi(pZrodlo, pZ, pDroga);
    }
    return m ? std::vector<TMiejsce>{*m} : std::vector<TMiejsce>{};
}

// Each box typed for both persons, the other person's value another; with pZgloszenie each box of the account
// with the tick that its return's person reports it.
void SprawdzPary(const std::string& pNazwa, std::function<TIntfPtr<IDataTransferSet>()> pUtworz, int pRodzaj,
                 std::function<bool(int)> pOsoby, std::vector<int> pNa, bool pZgloszenie) {
    TStart start{pNazwa, std::move(pUtworz), pRodzaj, kogo_podatnika, std::move(pOsoby), std::move(pNa)};
    start.Oba = true;
    start.WariantDrugiego = 1;
    start.ZeZgloszeniem = pZgloszenie;
    SprawdzStart(start);
}

// Both own returns typed in the same box, each person's value another, his account and hers each with the
// tick that its person reports it: joined, and split back again.
TEST(KonwerterKazdePole, ParyObuZwrotowOsobnoPIT37) {
    SprawdzPary(
        "pary osobno PIT-37", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, Osoby({-1, 0}), {3, 434}, true);
}

// The same pairs on PIT-36 returns, the account without anyone reporting it, split back after the join.
TEST(KonwerterKazdePole, ParyObuZwrotowOsobnoPIT36) {
    SprawdzPary(
        "pary osobno PIT-36", [] { return Osobno(rp_PIT36, rp_PIT36); }, 4, Osoby({-1, 0}), {434}, false);
}

// A joint return with both persons' parts of a box typed, each another value, and both ticks of who reports
// the account: split, and joined back.
TEST(KonwerterKazdePole, ParyZwrotuWspolnegoPIT37) {
    SprawdzPary(
        "pary wspólnego PIT-37", [] { return Wspolny(rp_PIT37); }, 3, Osoby({0}), {4, 343}, true);
}

// The same pairs on a joint PIT-36, both ticks of who reports the account: split (his own PIT-36, hers a
// PIT-36 where her part holds what only a PIT-36 carries) and joined back, and to one person (his values
// alone).
TEST(KonwerterKazdePole, ParyZwrotuWspolnegoPIT36) {
    SprawdzPary(
        "pary wspólnego PIT-36", [] { return Wspolny(rp_PIT36); }, 3, Osoby({0}), {4, 1, 2, 343}, true);
}

// Every box of a return on a road through a joint return, the joint return edited between the join and the
// split: the edit ends what the join brought to the box, and the value typed there goes on as any value typed
// on a joint return.
void SprawdzEdycje(const std::string& pNazwa, std::function<TIntfPtr<IDataTransferSet>()> pUtworz,
                   int pRodzaj, TKogoDanePIT pOsoba, int pDroga) {
    TStart start{pNazwa, std::move(pUtworz), pRodzaj, pOsoba, Osoby({-1, 0}), {pDroga}};
    start.Edycje = true;
    std::vector<std::string> bledy;
    int pol = 0;
    Przejdz(start, bledy, pol);
    PrzejdzModel(start, bledy, pol);
    Zglos(bledy, pol);
}

TEST(KonwerterKazdePole, EdycjaWspolnegoZJegoPIT37) {
    SprawdzEdycje(
        "edycja wspólnego z jego PIT-37", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, kogo_podatnika, 434);
}

// Her amounts of the one box a joint PIT-37 reads: what the person types there after the join is the
// taxpayer's, of no share of hers.
TEST(KonwerterKazdePole, EdycjaWspolnegoZJejPIT37) {
    SprawdzEdycje(
        "edycja wspólnego z jej PIT-37", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, kogo_malzonka, 434);
}

TEST(KonwerterKazdePole, EdycjaWspolnegoZJejPIT36) {
    SprawdzEdycje(
        "edycja wspólnego z jej PIT-36", [] { return Osobno(rp_PIT37, rp_PIT36); }, 4, kogo_malzonka, 434);
}

TEST(KonwerterKazdePole, EdycjaWspolnegoJednegoPodatnikaPIT37) {
    SprawdzEdycje(
        "edycja wspólnego jednego podatnika PIT-37", [] { return Jeden(1, rp_PIT37); }, 1, kogo_podatnika,
        131);
}

TEST(KonwerterKazdePole, EdycjaWspolnegoSamotnegoRodzicaPIT37) {
    SprawdzEdycje(
        "edycja wspólnego samotnego rodzica PIT-37", [] { return Jeden(2, rp_PIT37); }, 2, kogo_podatnika,
        232);
}

// ---------------------------------------------------------------- edits of the annexes between steps

// What a person does on an annex of the joint return between the join and the split of a road.
struct TEdycjaZal {
    TMiejsceZal Zrodlo; // the start's annex of the box walked
    QString Klucz;      // and its key
    int Z = 0, Droga = 0;
    bool Osobowa = false; // the annex is of a person's list
    TEdycjaDrogi::TRodzaj Rodzaj = TEdycjaDrogi::Brak;
    bool Wybrana = false; // chosen on the first joint return the road made
    TMiejsceZal Miejsce;  // the joint return's annex edited
    QString Pole;         // its box edited
    QString Wartosc;      // what it holds typed after the edit ("" none)
    // What the edit changed on the joint return's annexes, the box and those the program makes follow it (the
    // continuation line a first line empties, the person's identification on each annex of the person), by
    // annex and key, with what each holds typed after it ("" none).
    std::map<std::pair<TMiejsceZal, QString>, QString> Zmienione;
    std::map<TRyco_2022, bool> Osobowe; // the kinds of the persons' lists
    bool WspolnyPIT37 = false; // the joint return is a PIT-37, whose PIT/D the join takes the shares off
    bool Zmienila = false;     // the box edited holds another value after it (a half of 0 is 0)
    std::set<std::pair<TMiejsceZal, QString>> Cele; // where those values stand at the end of the road
};

// Where a box of the start's annex stands on the joint return the join makes: the annex and the key.
std::optional<std::pair<TMiejsceZal, QString>> NaWspolnymZal(const TMiejsceZal& pZrodlo,
                                                             const QString& pKlucz, bool pOsobowa, int pZ) {
    const auto [r, l, rodzaj, k, j] = pZrodlo;
    if (pOsobowa) {
        const std::optional<TLista> g = CelListy({r, l}, true, pZ, 3);
        if (!g) return std::nullopt;
        return std::pair{TMiejsceZal{g->first, g->second, rodzaj, k, j}, pKlucz};
    }
    const auto g = CelKluczaWspolnego(r, pKlucz, pZ, 3, CalyZOsoba(rodzaj));
    if (!g) return std::nullopt;
    return std::pair{TMiejsceZal{g->first, 0, rodzaj, k, j}, g->second};
}

// The number of a repeated block a key lies in (a child's, a donation's; 0: none), and the key in another.
int BlokPowtarzany(const QString& pKlucz) {
    for (const QString& b : {cBlokDziecka, QStringLiteral("PITO_InformacjaOObdarowanymIDarowiznie[")})
        if (const qsizetype i = pKlucz.indexOf(b); i >= 0) return pKlucz.mid(i + b.size(), 1).toInt();
    return 0;
}
QString WBlokuPowtarzanym(const QString& pKlucz, int pBlok) {
    QString k = pKlucz;
    for (const QString& b : {cBlokDziecka, QStringLiteral("PITO_InformacjaOObdarowanymIDarowiznie[")})
        if (const qsizetype i = k.indexOf(b); i >= 0) k.replace(i + b.size(), 1, QString::number(pBlok));
    return k;
}

// The roads of the annex walk; with edits, each road that joins and splits back again is taken once for each
// box typed in the start (where the calculation leaves every box to the person), the box edited in turn.
std::vector<std::pair<int, std::shared_ptr<TEdycjaZal>>>
DrogiZalacznikow(const TStartZalacznikow& pStart, const TZalaczniki& pPrzed,
                 const std::map<TRyco_2022, bool>& pOsobowe, bool pLiczone) {
    std::vector<std::pair<int, std::shared_ptr<TEdycjaZal>>> d;
    for (int na : pStart.Na) {
        const std::vector<int> nogi = Nogi(na);
        if (!pStart.Edycje || pStart.Rodzaj == 3 || nogi.size() != 2 || nogi[0] != 3 || nogi[1] == 3) {
            if (!pStart.Edycje) d.push_back({na, nullptr});
            continue;
        }
        if (pLiczone) continue;
        std::map<QString, int> bloki;
        for (const auto& [m, wpisane] : pPrzed)
            for (const auto& [klucz, tekst] : wpisane) {
                // A box of a block the annex repeats is edited in one of the blocks, the blocks taken in
                // turn, and a further copy of an annex is edited where the first is.
                if (std::get<3>(m) > 0) continue;
                if (const int b = BlokPowtarzany(klucz)) {
                    const int ile = klucz.contains(cBlokDziecka) ? 8 : 7;
                    const auto [it, nowy] = bloki.try_emplace(WBlokuPowtarzanym(klucz, 0), int(bloki.size()));
                    if (b != 1 + it->second % ile) continue;
                }
                auto e = std::make_shared<TEdycjaZal>();
                e->Zrodlo = m;
                e->Klucz = klucz;
                e->Z = pStart.Rodzaj;
                e->Droga = na;
                const auto o = pOsobowe.find(std::get<2>(m));
                e->Osobowa = o != pOsobowe.end() && o->second;
                e->Osobowe = pOsobowe;
                // The kind of edit by the box's turn, as on the return.
                int suma = 0;
                for (const QChar c : klucz)
                    suma += c.unicode();
                e->Rodzaj = TEdycjaDrogi::TRodzaj(1 + suma % 3);
                d.push_back({na, e});
            }
    }
    return d;
}

// The other person's part of a box of a shared annex, where a split gives it to that person as it stands:
// the children's and the donations' blocks go to the first free ones of whoever claims them.
QString InnaCzesc(const QString& pKlucz) {
    std::function<QString(int)> klucz;
    const int czesc = CzescKlucza(pKlucz, &klucz);
    if (czesc < 0 || BlokDziecka(pKlucz) ||
        pKlucz.contains(QLatin1String("InformacjaOObdarowanymIDarowiznie")))
        return {};
    return klucz(1 - czesc);
}

// The edit on the joint return's annex (the export's first, then the settlement's own, alike).
std::function<void(const TIntfPtr<IDataTransferSet>&)>
PoLaczeniuZal(const std::shared_ptr<TEdycjaZal>& pEdycja) {
    if (!pEdycja) return nullptr;
    return [e = pEdycja](const TIntfPtr<IDataTransferSet>& pWspolny) {
        if (!e->Wybrana) {
            e->Wybrana = true;
            const auto m = NaWspolnymZal(e->Zrodlo, e->Klucz, e->Osobowa, e->Z);
            TDataTransferForm_* a = m ? Zalacznik(pWspolny, m->first) : nullptr;
            const auto edytowalne = [&](const QString& pKlucz, bool pWpisane) {
                TPoleFormularza* q = a && !pKlucz.isEmpty() ? PoleKlucza(a, pKlucz) : nullptr;
                return q && DoWpisania(a, q) && DaneUzytkownika(q) == pWpisane;
            };
            const TEdycjaDrogi::TRodzaj pierwszy = e->Rodzaj;
            e->Rodzaj = TEdycjaDrogi::Brak;
            if (a)
                e->Rodzaj = RodzajEdycji(
                    pierwszy, false,
                    [&](bool pTylkoTam) { return pTylkoTam ? InnaCzesc(m->second) : m->second; }, edytowalne,
                    [&](const QString& pKlucz) {
                        e->Miejsce = m->first;
                        e->Pole = pKlucz;
                    });
        }
        TDataTransferForm_* a = e->Rodzaj ? Zalacznik(pWspolny, e->Miejsce) : nullptr;
        TPoleFormularza* q = a ? PoleKlucza(a, e->Pole) : nullptr;
        if (!q) return;
        const TZalaczniki przed = WszystkieZalaczniki(pWspolny);
        e->WspolnyPIT37 = !PIT36(pWspolny, 0);
        Edytuj(q, e->Rodzaj);
        // The boxes that follow the edit do so once the calculation has run after it.
        Licz(pWspolny);
        Licz(pWspolny);
        e->Wartosc = DaneUzytkownika(q) ? Tekst(q) : QString();
        const TZalaczniki po = WszystkieZalaczniki(pWspolny);
        e->Zmienione = {{{e->Miejsce, e->Pole}, e->Wartosc}};
        {
            const auto x = przed.find(e->Miejsce);
            const auto v = x != przed.end() ? x->second.find(e->Pole) : decltype(x->second.find(e->Pole))();
            e->Zmienila =
                x == przed.end() || v == x->second.end() ? !e->Wartosc.isEmpty() : v->second != e->Wartosc;
        }
        for (const TMiejsceZal& m : KluczeObu(przed, po)) {
            const auto x = przed.count(m) ? przed.at(m) : std::map<QString, QString>();
            const auto y = po.count(m) ? po.at(m) : std::map<QString, QString>();
            for (const QString& k : KluczeObu(x, y))
                if (const QString b = y.count(k) ? y.at(k) : QString();
                    b != (x.count(k) ? x.at(k) : QString()))
                    e->Zmienione[{m, k}] = b;
        }
    };
}

bool Edytowany(const TEdycjaZal* pEdycja) {
    return pEdycja && pEdycja->Rodzaj;
}

std::string OpisEdycji(const TEdycjaZal* pEdycja) {
    if (!Edytowany(pEdycja)) return {};
    const char* const rodzaje[] = {"", "zmienione", "opróżnione", "wpisane tylko tam"};
    return " (" + pEdycja->Pole.toStdString() + " " + rodzaje[pEdycja->Rodzaj] + " '" +
           pEdycja->Wartosc.toStdString() + "' na wspólnym)";
}

// What the start typed, less what the join brought to the boxes the edit changed: the edit ends it.
TZalaczniki BezEdytowanego(const TZalaczniki& pPrzed, const TEdycjaZal* pEdycja) {
    TZalaczniki z = pPrzed;
    if (!Edytowany(pEdycja)) return z;
    for (auto& zal : z)
        std::erase_if(zal.second, [&](const auto& w) {
            const auto o = pEdycja->Osobowe.find(std::get<2>(zal.first));
            const auto gdzie =
                NaWspolnymZal(zal.first, w.first, o != pEdycja->Osobowe.end() && o->second, pEdycja->Z);
            return gdzie && pEdycja->Zmienione.count(*gdzie);
        });
    return z;
}

// The value the edit left goes on from the joint return as any value typed on a joint return's annex: with
// its annex where the annex travels whole (a person's list, a PIT/D and its PIT/2K, given back to the person
// who brought them), else with the person of its part; a box of the annex itself goes to each own copy.
void DodajEdycje(TZalaczniki& pOczekiwane, TEdycjaZal* pEdycja) {
    if (!Edytowany(pEdycja)) return;
    TEdycjaZal& e = *pEdycja;
    const int na = Nogi(e.Droga).back();
    // The person who brought a whole annex to the join takes it back, while the join's record of it holds.
    const int przyniosl =
        e.Z == 4 && !KonczyZapis(pEdycja, std::get<2>(e.Zrodlo)) ? std::get<0>(e.Zrodlo) : -1;
    e.Cele.clear();
    for (const auto& [miejsce, wartosc] : e.Zmienione) {
        if (wartosc.isEmpty()) continue;
        const auto [r, l, rodzaj, k, j] = miejsce.first;
        const QString& pole = miejsce.second;
        const auto o = e.Osobowe.find(rodzaj);
        std::set<std::pair<TMiejsceZal, QString>> cele;
        if (o != e.Osobowe.end() && o->second) {
            if (const std::optional<TLista> g = CelListy({r, l}, true, 3, na))
                cele.insert({{g->first, g->second, rodzaj, k, j}, pole});
        } else if (CalyZOsoba(rodzaj) && przyniosl >= 0 && na == 4) {
            std::function<QString(int)> klucz;
            const int czesc = CzescKlucza(pole, &klucz);
            cele.insert(
                {{przyniosl, 0, rodzaj, k, j}, przyniosl == 1 && czesc >= 0 ? klucz(1 - czesc) : pole});
        } else {
            if (const auto g = CelKluczaWspolnego(r, pole, 3, na, CalyZOsoba(rodzaj)))
                cele.insert({{g->first, 0, rodzaj, k, j}, g->second});
            if (CzescKlucza(pole, nullptr) < 0 && pOczekiwane.count({1, 0, rodzaj, k, j}))
                cele.insert({{1, 0, rodzaj, k, j}, pole});
        }
        for (const auto& [m, klucz] : cele)
            pOczekiwane[m][klucz] = wartosc;
        e.Cele.insert(cele.begin(), cele.end());
    }
}

// An edit of a joint PIT/D or PIT/2K ends the join's record of who brought them: a settlement keeps the two
// on one return, and the split then gives them, the start's boxes the edit left too, where it gives annexes
// of the joint return's own. Not an edit of the persons' identification there or of the footer line made of
// it, which follow the persons, not the annex.
bool KonczyZapis(const TEdycjaZal* pEdycja, TRyco_2022 pRodzaj) {
    return Edytowany(pEdycja) && pEdycja->Zmienila && CalyZOsoba(pRodzaj) &&
           CalyZOsoba(std::get<2>(pEdycja->Miejsce)) &&
           !pEdycja->Pole.contains(QLatin1String(".DaneIdentyfikacyjneOsobyFizycznej.")) &&
           !pEdycja->Pole.endsWith(QLatin1String(".IdDaneDoStopk.Tekst"));
}

// The persons' shares of a PIT/D's totals the join of two own returns took off a joint PIT-37's PIT/D: an
// edit of that PIT/D ends their record, and nothing gives them back.
bool UdzialZdjetyBezZapisu(const TEdycjaZal* pEdycja, const TMiejsceZal& pZrodlo, const QString& pKlucz) {
    return KonczyZapis(pEdycja, std::get<2>(pZrodlo)) && pEdycja->Z == 4 && pEdycja->WspolnyPIT37 &&
           std::get<2>(pEdycja->Miejsce) == PITD && std::get<2>(pZrodlo) == PITD &&
           std::get<3>(pZrodlo) == std::get<3>(pEdycja->Miejsce) && KluczUdzialuPITD(pKlucz);
}

// What the own returns a split makes of the couple's choices of the joint first PIT/O, where an edit left its
// copies apart (the joint annex keeps them in step only as annex no. 1). An own annex takes the art. 27g
// method of its person's copy, else the annex's choice. The join of the spouse's own annex writes her method
// into the choice and both copies; a joint annex of the taxpayer's alone holds the copies only (an own
// annex's choice follows its person's copy and is not typed). So a person's copy emptied gives way to the
// choice only in the first. Of the child relief's methods, "all PITs known" is one for the couple's own
// returns: the spouse's gives it to the taxpayer, and without hers his is "by the program".
void ZWyborowPary(TZalaczniki& pOczekiwane, const TEdycjaZal* pEdycja) {
    if (!Edytowany(pEdycja) || std::get<2>(pEdycja->Zrodlo) != PITO) return;
    const std::vector<int> nogi = Nogi(pEdycja->Droga);
    if (nogi.back() == 3) return;
    const QString art27g =
        QStringLiteral("PITO.PITO_ppSposobObliczeniaUlgaArt27g.PITO_ppSposobObliczeniaUlgaArt27g_");
    const bool wybor = pEdycja->Z == 4 && std::get<0>(pEdycja->Zrodlo) == 1;
    for (const auto& [kopia, osoba] :
         {std::pair{QStringLiteral("pod."), 0}, std::pair{QStringLiteral("mal."), 1}}) {
        const QString przed = art27g + kopia;
        if (!wybor || !pEdycja->Pole.startsWith(przed) || !pEdycja->Wartosc.isEmpty()) continue;
        if (const auto a = pOczekiwane.find({osoba, 0, PITO, 0, -1}); a != pOczekiwane.end())
            a->second[art27g + QStringLiteral("pod.") + pEdycja->Pole.mid(przed.size())] =
                QStringLiteral("tak");
    }
    if (nogi.back() != 4) return;
    const QString metoda = QStringLiteral("PITO.PITO_pp1UlgaNaDzieci.PITO_pp1UlgaNaDzieci_pod.");
    const QString wszystkie = QStringLiteral("UlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane.Logiczny");
    const QString przezProgram = QStringLiteral("UlgaNaDzieciObliczanaPrzezProgram.Logiczny");
    const auto jego = pOczekiwane.find({0, 0, PITO, 0, -1}), jej = pOczekiwane.find({1, 0, PITO, 0, -1});
    if (jego == pOczekiwane.end() || jej == pOczekiwane.end()) return;
    const auto ma = [&](const std::map<QString, QString>& pA) {
        const auto it = pA.find(metoda + wszystkie);
        return it != pA.end() && !it->second.isEmpty();
    };
    const bool onMa = ma(jego->second);
    if (ma(jej->second) == onMa) return;
    std::erase_if(jego->second, [&](const auto& w) { return w.first.startsWith(metoda); });
    jego->second[metoda + (onMa ? przezProgram : wszystkie)] = QStringLiteral("tak");
}

// A value typed on the joint return's annex is judged as one typed on a joint return: from there on.
void ZEdycjiZal(TSprawaZal& pSprawa, const TEdycjaZal* pEdycja, const TMiejsceZal& pMiejsce) {
    if (!Edytowany(pEdycja) || !pEdycja->Cele.count({pMiejsce, pSprawa.Analityka})) return;
    pSprawa.Z = 3;
    pSprawa.Droga = Nogi(pEdycja->Droga).back();
}

// Every box of the annexes of a return on a road through a joint return, the joint return's annex edited
// between the join and the split: the edit ends what the join brought to the box, and the value typed there
// goes on as any value typed on a joint return's annex.
void SprawdzEdycjeZalacznikow(TStartZalacznikow pStart, bool pWspolne,
                              std::initializer_list<int> pOsoby = {0}, int pCzesc = 0, int pCzesci = 1) {
    pStart.Edycje = true;
    pStart.Czesc = pCzesc;
    pStart.Czesci = pCzesci;
    SprawdzWszystkieZalaczniki(pStart, pOsoby, pWspolne);
}

// The starts whose edits are walked in two parts.
const TStartZalacznikow cZJegoPIT37{
    "edycja załączników z jego PIT-37", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, 0, {434}};
const TStartZalacznikow cZJejPIT37{
    "edycja załączników z jej PIT-37", [] { return Osobno(rp_PIT37, rp_PIT37); }, 4, 1, {434}};
const TStartZalacznikow cZJegoPIT36{
    "edycja załączników z jego PIT-36", [] { return Osobno(rp_PIT36, rp_PIT37); }, 4, 0, {434}};
const TStartZalacznikow cZJejPIT36{
    "edycja załączników z jej PIT-36", [] { return Osobno(rp_PIT37, rp_PIT36); }, 4, 1, {434}};

TEST(KonwerterKazdePole, EdycjaZalacznikowWspolnychZJegoPIT37Czesc1) {
    SprawdzEdycjeZalacznikow(cZJegoPIT37, true, {0}, 0, 2);
}
TEST(KonwerterKazdePole, EdycjaZalacznikowWspolnychZJegoPIT37Czesc2) {
    SprawdzEdycjeZalacznikow(cZJegoPIT37, true, {0}, 1, 2);
}

// Her shared annexes: the join gives her parts the joint annex's second place, the split gives them back.
TEST(KonwerterKazdePole, EdycjaZalacznikowWspolnychZJejPIT37Czesc1) {
    SprawdzEdycjeZalacznikow(cZJejPIT37, true, {0}, 0, 2);
}
TEST(KonwerterKazdePole, EdycjaZalacznikowWspolnychZJejPIT37Czesc2) {
    SprawdzEdycjeZalacznikow(cZJejPIT37, true, {0}, 1, 2);
}

TEST(KonwerterKazdePole, EdycjaZalacznikowWspolnychJednegoPodatnikaPIT37) {
    SprawdzEdycjeZalacznikow(
        {"edycja załączników jednego podatnika PIT-37", [] { return Jeden(1, rp_PIT37); }, 1, 0, {131}},
        true);
}

TEST(KonwerterKazdePole, EdycjaZalacznikowWspolnychSamotnegoRodzicaPIT37) {
    SprawdzEdycjeZalacznikow({"edycja załączników samotnego rodzica PIT-37",
                              [] { return Jeden(2, rp_PIT37, true); },
                              2,
                              0,
                              {232},
                              true},
                             true);
}

TEST(KonwerterKazdePole, EdycjaZalacznikowZJegoPIT36Czesc1) {
    SprawdzEdycjeZalacznikow(cZJegoPIT36, false, {0}, 0, 2);
}
TEST(KonwerterKazdePole, EdycjaZalacznikowZJegoPIT36Czesc2) {
    SprawdzEdycjeZalacznikow(cZJegoPIT36, false, {0}, 1, 2);
}

// The annex lists of a person: her own PIT-36's lists become the joint return's lists of the spouse.
TEST(KonwerterKazdePole, EdycjaZalacznikowZJejPIT36Czesc1) {
    SprawdzEdycjeZalacznikow(cZJejPIT36, false, {1}, 0, 2);
}
TEST(KonwerterKazdePole, EdycjaZalacznikowZJejPIT36Czesc2) {
    SprawdzEdycjeZalacznikow(cZJejPIT36, false, {1}, 1, 2);
}

} // namespace test_konwerter_boxes_cpp
