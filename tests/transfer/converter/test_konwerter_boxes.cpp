// Every box of a return, typed alone, and of each annex a person owns: after each change of kind (read after
// the calculation that follows it) the value stands where it belongs and nowhere else. The starts: a joint
// return made directly and one joined from two own returns of different kinds (split, returned to one
// taxpayer, split and joined back), and own returns of spouses apart (to one taxpayer, to a single parent,
// joined). The boxes come from the forms' field maps; a box another one enables or gives to the user (a box
// the program computes until a choice says otherwise) is typed after that one. Annex boxes are typed one by
// one with the calculation between, in a second copy too of each kind that numbers its copies. A box that may
// not travel says why by a rule.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace test_konwerter_boxes_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;

TDataTransferForm_* Opakowanie(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    return dynamic_cast<TDataTransferForm_*>(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
}

TPITSkala* Zwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
}

void Licz(const TIntfPtr<IDataTransferSet>& pSet) {
    Obj(pSet)->Zestaw()->GetNextModifedObject();
}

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
void Wpisz(TPoleFormularza* p, int pWariant = 0) {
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
    else
        p->SetAsVariant(QString::number(7 + pWariant));
    if (p->GetIsResultField()) p->SetCalcLockByUser(true);
}

QString Tekst(TPoleFormularza* p) {
    if (!p || p->GetEmpty()) return {};
    if (auto* k = dynamic_cast<TPFKwotowe*>(p)) return QString::number(k->GetValue().ToDouble(), 'f', 2);
    if (auto* l = dynamic_cast<TPFLogiczne*>(p)) return l->GetValue() ? QStringLiteral("tak") : QString();
    return p->GetAsVariant().toString();
}

bool DaneUzytkownika(TPoleFormularza* p) {
    return !Tekst(p).isEmpty() && (!p->GetIsResultField() || p->GetCalcLockByUser());
}

// An analytic path without the return's prefix ("PIT37.PIT36PIT37." or "rPIT36.PIT36.PIT36PIT37."): a box
// has one key on a PIT-36 and a PIT-37.
QString Klucz(const QString& pAnalityka) {
    static const QString cPrefiks = QStringLiteral("PIT36PIT37.");
    const qsizetype i = pAnalityka.indexOf(cPrefiks);
    return i < 0 ? pAnalityka : pAnalityka.mid(i + cPrefiks.size());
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
    // are added to his
    if (osoba < 0)
        return pZrodlo.first == 0 || KwotaWspolna(pZrodlo.second)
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
    bool PIT36Celu; // the return that holds (or should hold) it is a PIT-36
    bool MaPole;    // the target's form shows a box there
    bool WModelu;   // the target's model holds the value in the same place (by class and person)
    bool Wylaczone; // the target model's box of that place is switched off
};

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

// Boxes that do not travel by the rules of the change of kind, each with its reason.
struct TRegula {
    const char* Nazwa;
    std::function<bool(const TSprawa&)> Dotyczy;
};

const std::vector<TRegula>& Reguly() {
    static const std::vector<TRegula> reguly = {
        // The strike-outs of the identifier are set anew on each new form from its number (kept equal on
        // every form of the person), not carried as typed.
        {"skreślenie NIP/PESEL idzie za numerem identyfikacyjnym",
         [](const TSprawa& s) { return Klasa(s, "TSkreslenieNIP") || Klasa(s, "TSkresleniePESEL"); }},
        // The spouse's same-address mark is a box of the joint return only; apart it stays in her person
        // record and comes back with the join.
        {"znacznik adresu małżonka takiego jak podatnika jest tylko na zeznaniu wspólnym",
         [](const TSprawa& s) { return s.Na == 4 && Klasa(s, "TAdresZamieszMalzonkTakiSamJakPodatn"); }},
        // On a one-person settlement the mark is the person record's, which a joint settlement never sets;
        // a joint return has a spouse.
        {"znacznik braku małżonka idzie za rodzajem rozliczenia",
         [](const TSprawa& s) { return s.Na != 4 && Klasa(s, "TPodatnBezMalzonk"); }},
        // The footer line is composed anew on each form from the identification boxes above it.
        {"stopka danych identyfikacyjnych jest składana przez formularz",
         [](const TSprawa& s) { return KluczZawiera(s.Miejsce, "IdDaneDoStopk."); }},
        // Each own return of a split takes the boxes of the joint return itself: header, purpose, office,
        // organisation, other information, attachments and the attorney (the typed tax only the taxpayer's).
        {"zwrot własny każdego małżonka bierze pola samego zwrotu wspólnego",
         [](const TSprawa& s) {
             return s.Z == 3 && s.Na == 4 && !s.Brak && s.Miejsce.first == 1 &&
                    OsobaKlucza(s.Zrodlo.second, nullptr) < 0 && !KwotaWspolna(s.Zrodlo.second);
         }},
        // The joint description of the past years' losses is composed of the persons' descriptions.
        {"opis strat z lat ubiegłych składa się z opisów osób",
         [](const TSprawa& s) {
             return s.Brak && KluczZawiera(s.Zrodlo, "PIT36_StratyZLatUbieglychOpis.Tekst");
         }},
        // The manner of taxation follows the kind of the settlement.
        {"sposób opodatkowania wynika z rodzaju rozliczenia",
         [](const TSprawa& s) { return KluczZawiera(s.Zrodlo, "PIT36PIT37_SposOpodatkowania."); }},
        // The social insurance of the additional child refund: an own return holds both persons' amounts.
        {"składki dodatkowego zwrotu ulgi na dzieci stoją w obu częściach zwrotu własnego",
         [](const TSprawa& s) {
             return s.Z == 3 && s.Na != 3 && !s.Brak &&
                    KluczZawiera(s.Miejsce, "PIT36PIT37_SkladNaUbezpSpoleczIZdrow");
         }},
        // An own return made from a joint one takes of the joint tax computation only the taxpayer's typed
        // boxes of its kind's list; the rest (and the middle-class relief calculator) it computes itself.
        {"obliczenie podatku spoza listy zwrotu własnego liczy nowy zwrot",
         [](const TSprawa& s) {
             static const char* const cZawsze[] = {"PIT36PIT37_CzyProgrObliczHPN.",
                                                   "PIT36PIT37_WynikHPNKwota.", "PIT36PIT37_OpisZwrotuPoHPN.",
                                                   "PIT36_RoznNaleznPodatArt30gAPodatkNalezn."};
             static const std::vector<const char*> cPIT36 = {"PIT36PIT37_PodatekPoOdliczeniach."};
             static const std::vector<const char*> cPIT37 = {
                 "PIT36PIT37_KwotaDoZaplaty.", "PIT36PIT37_Nadplata.", "PIT36PIT37_LacznaKwZwrotu."};
             if (s.Z != 3 || !s.Brak || OsobaKlucza(s.Zrodlo.second, nullptr) >= 0) return false;
             for (const char* k : cZawsze)
                 if (KluczZawiera(s.Zrodlo, k)) return true;
             for (const char* k : s.PIT36Celu ? cPIT36 : cPIT37)
                 if (s.Zrodlo.second.startsWith(QLatin1String(k))) return true;
             return false;
         }},
        // The refund of the difference of the child relief of spouses: a join empties it, an own return of
        // spouses apart computes it.
        {"kwotę różnicy ulgi na dzieci małżonków liczy nowy zwrot",
         [](const TSprawa& s) {
             return (s.Na == 3 || s.Na == 4) && s.Brak &&
                    KluczZawiera(s.Zrodlo, "PIT36PIT37_ppPrzyslugKwRoznicy.");
         }},
        // The target's form has no box there and its model holds the value in the same place: the joint
        // PIT-37 shows no housing deductions of the spouse (interest, housing expenses, income after
        // deductions), which stand in her part of its model.
        {"formularz celu nie ma tego pola, wartość stoi w modelu",
         [](const TSprawa& s) { return s.Brak && !s.MaPole && s.WModelu; }},
        // Of the two choices of how the additional child refund is calculated only the return's own person's
        // is the user's and read: on a joint return the spouse's box of the choice is switched off, the
        // taxpayer's (from his own return) decides.
        {"wybór obliczenia dodatkowego zwrotu na zwrocie wspólnym jest jeden, podatnika",
         [](const TSprawa& s) {
             return s.Na == 3 && s.Brak && !s.MaPole && s.Wylaczone &&
                    KluczZawiera(s.Miejsce, "Malzonek.PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod."
                                            "PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci.");
         }},
        // The account of a split PIT-37 goes to the own return of the person who reports it.
        {"konto zwrotu PIT-37 idzie za tym, kto je zgłasza",
         [](const TSprawa& s) {
             return s.Z == 3 && s.Na != 1 && s.Na != 2 && s.Brak && !s.PIT36Celu &&
                    KontoRachunku(s.Zrodlo.second);
         }},
        // On a join the spouse's account is the joint one when the taxpayer reports none.
        {"konto małżonka przechodzi na wspólny, gdy podatnik nie zgłasza swojego",
         [](const TSprawa& s) {
             return s.Z == 4 && s.Na == 3 && !s.Brak && s.Zrodlo.first == 1 &&
                    KontoRachunku(s.Miejsce.second);
         }},
        // A join keeps the attorney only when both own returns name the same one.
        {"pełnomocnik zostaje na wspólnym, gdy oba zwroty własne go wskazują",
         [](const TSprawa& s) {
             return s.Na == 3 && s.Brak && KluczZawiera(s.Zrodlo, "PIT36PIT37_ImieNazwiskoPelnomocnika.");
         }},
        // A join of the taxpayer's PIT-37 and her PIT-36 takes her choice of how the advances are summed.
        {"sposób sumy zaliczek PIT-36 małżonka przechodzi na wspólny",
         [](const TSprawa& s) {
             return s.Z == 4 && s.Na == 3 && !s.Brak && s.Zrodlo.first == 1 &&
                    KluczZawiera(s.Miejsce, "PIT36_SumaWplaconychZaliczek_DodatkDzialan.");
         }},
        // A join of a PIT-36 and the spouse's PIT-37 writes her total advances as her paid advances.
        {"łączenie z PIT-37 małżonka wpisuje jej zaliczki jako wpłacone",
         [](const TSprawa& s) {
             return s.Na == 3 && !s.Brak &&
                    KluczZawiera(s.Miejsce, "Malzonek.PIT36_ppSumaWplaconychZaliczek.");
         }},
        // An own return carries the flags of its own person only; her flags of the other person stay.
        {"flagi drugiej osoby na zwrocie własnym nie przechodzą",
         [](const TSprawa& s) {
             return s.Z == 4 && s.Na == 3 && s.Brak && s.Zrodlo.first == 1 &&
                    OsobaKlucza(s.Zrodlo.second, nullptr) == 1;
         }},
    };
    return reguly;
}

QString Regula(const TSprawa& pSprawa) {
    for (const TRegula& r : Reguly())
        if (r.Dotyczy(pSprawa)) return QString::fromLatin1(r.Nazwa);
    return {};
}

// A settlement to start from, and the return whose boxes are typed.
struct TStart {
    std::string Nazwa;
    std::function<TIntfPtr<IDataTransferSet>()> Utworz;
    int Rodzaj;
    TKogoDanePIT Osoba;
    // Which boxes of the return are walked: by the person the key belongs to (-1 the return's own boxes).
    std::function<bool(int)> Osoby;
    std::vector<int> Na; // target kinds; 343 is the split and the join back
};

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

// The converted settlement, calculated as after a change of kind; the split and join back starts from the
// split made for kind 4 when there is one.
TIntfPtr<IDataTransferSet> Cel(const TIntfPtr<IDataTransferSet>& pSet, int pNa,
                               std::map<int, TIntfPtr<IDataTransferSet>>& pZrobione) {
    TIntfPtr<IDataTransferSet> cel;
    if (pNa == 343) {
        TIntfPtr<IDataTransferSet> osobno = pZrobione.count(4) ? pZrobione[4] : Konwertuj(pSet, 4);
        cel = osobno ? Konwertuj(osobno, 3) : nullptr;
    } else {
        cel = Konwertuj(pSet, uint8_t(pNa));
    }
    if (cel) Licz(cel);
    pZrobione[pNa] = cel;
    return cel;
}

bool PIT36(const TIntfPtr<IDataTransferSet>& pSet, int pOsoba) {
    TPITSkala* z = pSet ? Zwrot(pSet, pOsoba ? kogo_malzonka : kogo_podatnika) : nullptr;
    return z && z->CzyPIT36();
}

bool MaPole(const TIntfPtr<IDataTransferSet>& pSet, const TMiejsce& pMiejsce) {
    TDataTransferForm_* w = Opakowanie(pSet, pMiejsce.first ? kogo_malzonka : kogo_podatnika);
    for (int i = 0; w && i < w->ItemCount(); ++i)
        if (TDataTransferItem* item = w->Item(i); item && Klucz(item->GetAnalytic()) == pMiejsce.second)
            return true;
    return false;
}

// The box of a return's item by its key.
TPoleFormularza* PoleKlucza(TDataTransferForm_* pW, const QString& pKlucz) {
    for (int i = 0; pW && i < pW->ItemCount(); ++i)
        if (TDataTransferItem* item = pW->Item(i); item && Klucz(item->GetAnalytic()) == pKlucz)
            return item->PFBox();
    return nullptr;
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

// Every box of the start's return typed alone: after each change of kind (read after the calculation that
// follows it) the value stands where it belongs and nowhere else.
void Przejdz(const TStart& pStart, std::vector<std::string>& pBledy, int& pPol,
             std::set<std::string>* pZostawione = nullptr) {
    TIntfPtr<IDataTransferSet> set = pStart.Utworz();
    ASSERT_TRUE(set) << pStart.Nazwa;
    Licz(set);
    TDataTransferForm_* w = Opakowanie(set, pStart.Osoba);
    ASSERT_TRUE(w) << pStart.Nazwa;
    const std::vector<QString> analityki = Analityki(w, pStart.Osoby);
    // The boxes that depend on another: switched off, or computed by the program (a choice or a tick can give
    // either to the user).
    std::vector<QString> zalezne = Analityki(w, pStart.Osoby, true);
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
    std::map<int, TStan> bazaCelu;
    std::map<int, TIntfPtr<IDataTransferSet>> zrobione;
    for (int na : pStart.Na) {
        TIntfPtr<IDataTransferSet> cel = Cel(set, na, zrobione);
        ASSERT_TRUE(cel) << pStart.Nazwa << " na " << na;
        bazaCelu[na] = Stan(cel);
    }
    const int osobaZwrotu = pStart.Osoba == kogo_malzonka ? 1 : 0;
    for (const QString& analityka : analityki) {
        const std::string nazwa = pStart.Nazwa + " " + analityka.toStdString();
        if (Stan(set) != stanStartu) { // what the last box left behind: a new start
            set = pStart.Utworz();
            Licz(set);
            w = Opakowanie(set, pStart.Osoba);
        }
        TPoleFormularza* p = PoleAnalityki(w, analityka);
        if (!p) {
            pBledy.push_back(nazwa + ": brak pola");
            continue;
        }
        auto* opcja = dynamic_cast<TEnumItem*>(p);
        auto* wybor = opcja ? dynamic_cast<TPoleFormularza*>(p->Parent()) : p;
        const QVariant bylo = wybor->GetEmpty() ? QVariant() : wybor->GetAsVariant();
        Wpisz(p);
        Licz(set);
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
                Wpisz(q);
                Licz(set);
                wlaczone.insert(a);
                nowe = true;
            }
        }
        const TStan wpisane = Roznica(stanStartu, Stan(set));
        if (wpisane.empty()) {
            pBledy.push_back(nazwa + ": nie przyjmuje wpisu");
        }
        zrobione.clear();
        for (int na : pStart.Na) {
            TIntfPtr<IDataTransferSet> cel = Cel(set, na, zrobione);
            if (!cel) {
                pBledy.push_back(nazwa + ": brak zestawu po zmianie na " + std::to_string(na));
                continue;
            }
            const TStan jest = Roznica(bazaCelu[na], Stan(cel));
            const int z = na == 343 ? 3 : pStart.Rodzaj;
            const int naRodzaj = na == 343 ? 3 : na;
            std::set<TMiejsce> oczekiwane;
            auto zglos = [&](const TSprawa& s, const std::string& opis) {
                if (Regula(s).isEmpty()) pBledy.push_back(nazwa + ": " + opis);
            };
            for (const auto& [miejsce, tekst] : wpisane) {
                std::optional<TMiejsce> gdzie = Cel(miejsce, z, naRodzaj);
                if (!gdzie) {
                    if (pZostawione && !tekst.isEmpty())
                        pZostawione->insert(std::to_string(na) + " " + miejsce.second.toStdString());
                    continue;
                }
                oczekiwane.insert(*gdzie);
                auto it = jest.find(*gdzie);
                const QString ma = it == jest.end() ? QString() : it->second;
                if (ma != tekst) {
                    const bool maPole = MaPole(cel, *gdzie);
                    TPoleFormularza* wModelu =
                        maPole
                            ? nullptr
                            : TenSamWModelu(
                                  PoleKlucza(Opakowanie(set, miejsce.first ? kogo_malzonka : kogo_podatnika),
                                             miejsce.second),
                                  Zwrot(cel, gdzie->first ? kogo_malzonka : kogo_podatnika));
                    zglos({miejsce, p->ClassName(), z, naRodzaj, true, *gdzie, PIT36(cel, gdzie->first),
                           maPole, wModelu && Tekst(wModelu) == tekst, wModelu && !wModelu->GetEnabled()},
                          "po zmianie na " + std::to_string(na) + " " + std::to_string(gdzie->first) + ":" +
                              gdzie->second.toStdString() + " ma '" + ma.toStdString() + "' zamiast '" +
                              tekst.toStdString() + "'");
                }
            }
            for (const auto& [miejsce, tekst] : jest)
                if (!oczekiwane.count(miejsce))
                    zglos({{osobaZwrotu, Klucz(analityka)},
                           p->ClassName(),
                           z,
                           naRodzaj,
                           false,
                           miejsce,
                           PIT36(cel, miejsce.first),
                           true,
                           false,
                           false},
                          "po zmianie na " + std::to_string(na) + " także " + std::to_string(miejsce.first) +
                              ":" + miejsce.second.toStdString() + " = '" + tekst.toStdString() + "'");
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
}

// Annex boxes that do not travel as typed, each with its reason.
QString RegulaZalacznika(const QString& pAnalityka) {
    // The footer line is composed anew on each form from the identification boxes above it.
    if (pAnalityka.endsWith(QLatin1String(".IdDaneDoStopk.Tekst")))
        return QStringLiteral("stopka danych identyfikacyjnych jest składana przez formularz");
    return {};
}

// Types every box of an annex one by one, the calculation running after each as it does for the user; a box
// that another one enables is typed once that one is.
void WpiszZalacznik(const TIntfPtr<IDataTransferSet>& pSet, TDataTransferForm_* pZal, int pWariant) {
    std::vector<TPoleFormularza*> pola;
    for (int i = 0; i < pZal->Form()->ChildCount(); ++i)
        Pola(pZal->Form()->GetChilds(i), pola);
    std::set<TPoleFormularza*> wpisane;
    for (bool nowe = true; nowe;) {
        nowe = false;
        for (TPoleFormularza* p : pola) {
            if (wpisane.count(p) || !DoWpisania(pZal, p)) continue;
            Wpisz(p, pWariant);
            Licz(pSet);
            wpisane.insert(p);
            nowe = true;
        }
    }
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

// The annexes a person owns on her own list: every box of one typed in one settlement (an annex travels
// whole), and of a second one of each kind that numbers its copies with other values; each copy's values
// then looked up in the own return's copy of the same index, and back on the joint one, and nowhere else.
void SprawdzZalaczniki(TKogoDane pKogo, std::vector<std::string>& pBledy, int& pPol, int& pDrugich) {
    const TKogoDanePIT osoba = pKogo == kdMal ? kogo_malzonka : kogo_podatnika;
    const std::pair<TRyco_2022, const char*> rodzaje[] = {
        {PITB, "PIT/B"},   {PITZ, "PIT/Z"},   {PITDS, "PIT/DS"},   {PITBR, "PIT/BR"},   {PITM, "PIT/M"},
        {PITZG, "PIT/ZG"}, {SSER, "SSE-R"},   {PITMIT, "PIT/MIT"}, {PITNZI, "PIT/NZI"}, {PITPM, "PIT/PM"},
        {PITIP, "PIT/IP"}, {PITSE, "PIT/SE"}, {PITWZ, "PIT/WZ"}};
    for (auto [rodzaj, nazwa] : rodzaje) {
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
        // A PIT/BR follows the person's PIT/B.
        if (rodzaj == PITBR) ASSERT_TRUE(Opakowanie(set, kogo_podatnika)->GetAnnex(PITB, osoba, 0, true));
        TDataTransferForm_* zal = Opakowanie(set, kogo_podatnika)->GetAnnex(rodzaj, osoba, 0, true);
        ASSERT_TRUE(zal && zal->Form()) << nazwa << ": nie daje się dodać";
        Licz(set);
        std::vector<TDataTransferForm_*> kopie{zal};
        if (NumerujeKopie(zal)) {
            TDataTransferForm_* druga = Opakowanie(set, kogo_podatnika)->GetAnnex(rodzaj, osoba, 1, true);
            ASSERT_TRUE(druga && druga->Form() && druga != zal) << nazwa << ": drugi nie daje się dodać";
            kopie.push_back(druga);
            ++pDrugich;
            Licz(set);
        }
        for (size_t k = 0; k < kopie.size(); ++k)
            WpiszZalacznik(set, kopie[k], int(k));
        std::vector<std::map<QString, QString>> przed;
        for (TDataTransferForm_* kopia : kopie)
            przed.push_back(Wpisane(kopia));
        const std::string rodzajOsoby = std::string(nazwa) + (pKogo == kdMal ? " małżonka" : " podatnika");
        for (size_t k = 0; k < przed.size(); ++k) {
            pPol += int(przed[k].size());
            if (przed[k].empty())
                pBledy.push_back(rodzajOsoby + " nr " + std::to_string(k + 1) + ": nic nie przyjęło wpisu");
        }
        if (przed.size() > 1 && przed[0] == przed[1])
            pBledy.push_back(rodzajOsoby + ": obie kopie mają te same wartości");
        // A lambda may not name a structured binding (clang 14).
        const auto rodzajZal = rodzaj;
        auto porownaj = [&](const TIntfPtr<IDataTransferSet>& pCel, TKogoDanePIT pZwrot, const char* pDroga) {
            TDataTransferForm_* w = pCel ? Opakowanie(pCel, pZwrot) : nullptr;
            for (size_t k = 0; k <= przed.size(); ++k) {
                TDataTransferForm_* a = w ? w->GetAnnex(rodzajZal, osoba, int(k), false) : nullptr;
                const std::string kopia = rodzajOsoby + " nr " + std::to_string(k + 1) + " " + pDroga;
                if (k == przed.size()) { // no copy beyond those typed
                    if (a) pBledy.push_back(kopia + ": jest, choć nie było");
                    break;
                }
                const std::map<QString, QString> po = Wpisane(a);
                for (const auto& [analityka, tekst] : przed[k]) {
                    auto it = po.find(analityka);
                    const QString jest = it == po.end() ? QString() : it->second;
                    if (jest != tekst && RegulaZalacznika(analityka).isEmpty())
                        pBledy.push_back(kopia + ": " + analityka.toStdString() + " ma '" +
                                         jest.toStdString() + "' zamiast '" + tekst.toStdString() + "'");
                }
                for (const auto& [analityka, tekst] : po)
                    if (!przed[k].count(analityka) && RegulaZalacznika(analityka).isEmpty())
                        pBledy.push_back(kopia + ": także " + analityka.toStdString() + " = '" +
                                         tekst.toStdString() + "'");
            }
        };
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        porownaj(osobno, osoba, "po zmianie na 4");
        if (osobno) Licz(osobno);
        porownaj(osobno, osoba, "po zmianie na 4 i obliczeniu");
        if (pKogo == kdPod) {
            TIntfPtr<IDataTransferSet> jeden = Konwertuj(set, 1);
            if (jeden) Licz(jeden);
            porownaj(jeden, kogo_podatnika, "po zmianie na 1");
        }
        if (osobno) {
            TIntfPtr<IDataTransferSet> znowu = Konwertuj(osobno, 3);
            if (znowu) Licz(znowu);
            porownaj(znowu, kogo_podatnika, "po 3-4-3");
        }
    }
}

void Zglos(const std::vector<std::string>& pBledy, int pPol, int pMin) {
    EXPECT_GT(pPol, pMin);
    std::string tekst;
    for (const std::string& b : pBledy)
        tekst += b + "\n";
    EXPECT_TRUE(pBledy.empty()) << pBledy.size() << " z " << pPol << "\n" << tekst;
}

void SprawdzWszystkieZalaczniki(TKogoDane pKogo) {
    std::vector<std::string> bledy;
    int pol = 0, drugich = 0;
    SprawdzZalaczniki(pKogo, bledy, pol, drugich);
    EXPECT_GE(drugich, 3);
    Zglos(bledy, pol, 100);
}

TIntfPtr<IDataTransferSet> Wspolny(TRodzajPowiazan pRodzaj) {
    TIntfPtr<IDataTransferSet> set = Nowy(3);
    return set->GetPITSkala(kogo_podatnika, true, pRodzaj) ? set : nullptr;
}

// Spouses apart with their own returns of the kinds given (rp_Default: none).
TIntfPtr<IDataTransferSet> Osobno(TRodzajPowiazan pJego, TRodzajPowiazan pJej) {
    TIntfPtr<IDataTransferSet> set = Nowy(4);
    if (pJego != rp_Default && !set->GetPITSkala(kogo_podatnika, true, pJego)) return nullptr;
    if (pJej != rp_Default && !set->GetPITSkala(kogo_malzonka, true, pJej)) return nullptr;
    return set;
}

// A joint return made by joining the two own returns.
TIntfPtr<IDataTransferSet> Polaczony(TRodzajPowiazan pJego, TRodzajPowiazan pJej) {
    TIntfPtr<IDataTransferSet> set = Osobno(pJego, pJej);
    return set ? Konwertuj(set, 3) : nullptr;
}

void SprawdzStart(const TStart& pStart, int pMin, std::set<std::string>* pZostawione = nullptr) {
    std::vector<std::string> bledy;
    int pol = 0;
    Przejdz(pStart, bledy, pol, pZostawione);
    Zglos(bledy, pol, pMin);
}

auto Osoby(std::initializer_list<int> pOsoby) {
    std::set<int> o(pOsoby);
    return [o](int pOsoba) { return o.count(pOsoba) > 0; };
}

TEST(KonwerterKazdePole, ZalacznikowPodatnika) {
    SprawdzWszystkieZalaczniki(kdPod);
}

TEST(KonwerterKazdePole, ZalacznikowMalzonka) {
    SprawdzWszystkieZalaczniki(kdMal);
}

std::string NazwaZwrotu(TRodzajPowiazan pRodzaj) {
    return pRodzaj == rp_PIT36 ? "PIT-36" : "PIT-37";
}

// The joint return of the kind made directly: the boxes of the persons given.
void SprawdzWspolny(TRodzajPowiazan pRodzaj, std::initializer_list<int> pOsoby, std::vector<int> pNa) {
    SprawdzStart({"wspólny " + NazwaZwrotu(pRodzaj), [=] { return Wspolny(pRodzaj); }, 3, kogo_podatnika,
                  Osoby(pOsoby), std::move(pNa)},
                 100);
}

// The joint return joined from his and her own returns of the kinds: the boxes of the persons given.
void SprawdzPolaczony(TRodzajPowiazan pJego, TRodzajPowiazan pJej, std::initializer_list<int> pOsoby,
                      std::vector<int> pNa) {
    SprawdzStart({"połączony z " + NazwaZwrotu(pJego) + " i " + NazwaZwrotu(pJej),
                  [=] { return Polaczony(pJego, pJej); }, 3, kogo_podatnika, Osoby(pOsoby), std::move(pNa)},
                 100);
}

// The own return of one spouse apart (her own with his PIT-37 beside it): its own boxes and its person's.
void SprawdzOsobno(TRodzajPowiazan pJego, TRodzajPowiazan pJej, TKogoDanePIT pKogo, std::vector<int> pNa) {
    const bool jej = pKogo == kogo_malzonka;
    SprawdzStart(
        {std::string("osobno ") + NazwaZwrotu(jej ? pJej : pJego) + (jej ? " małżonka" : " podatnika"),
         [=] { return Osobno(pJego, pJej); }, 4, pKogo, Osoby({-1, 0}), std::move(pNa)},
        100);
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
    SprawdzOsobno(rp_PIT36, rp_Default, kogo_podatnika, {1, 2, 3});
}

TEST(KonwerterKazdePole, ZwrotuPodatnikaOsobnoPIT37) {
    SprawdzOsobno(rp_PIT37, rp_Default, kogo_podatnika, {1, 2, 3});
}

TEST(KonwerterKazdePole, ZwrotuMalzonkaOsobnoPIT36) {
    SprawdzOsobno(rp_PIT37, rp_PIT36, kogo_malzonka, {3});
}

TEST(KonwerterKazdePole, ZwrotuMalzonkaOsobnoPIT37) {
    SprawdzOsobno(rp_PIT37, rp_PIT37, kogo_malzonka, {3});
}

} // namespace test_konwerter_boxes_cpp
