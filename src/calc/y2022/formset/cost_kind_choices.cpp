/*
 * Fills the choice boxes for cost kinds, legal relationships, PIT scope and similar questions with
 * their options and Polish captions. Each InitializeChilds runs the base version first, then adds
 * its options through Opcja and keeps the returned items in members, so those members are usable
 * only after the call. Nothing is calculated here: rates such as 50% or 20% appear only as caption
 * text.
 */
#include "calc/y2022/formset/cost_kind_choices.h"

using namespace Ex2022;

namespace cost_kind_choices_cpp {
// The type T identifies the option, the caption is only what the user reads. The caption must be a
// zero-terminated UTF-16 literal, since no length is passed.
template <class T> TEnumItem* Opcja(TPFEnum* pEnum, const char16_t* pCaption) {
    TEnumItem* item = pEnum->AddEnum<T>();
    item->SetCaption(QString::fromUtf16(pCaption));
    return item;
}
} // namespace cost_kind_choices_cpp

using cost_kind_choices_cpp::Opcja;

void TRodzajKosztowFakt50Procent::InitializeChilds() {
    TPFEnum::InitializeChilds();
    Faktyczne = Opcja<TFaktyczne>(this, u"faktyczne");
    Procentowe = Opcja<TProcentowe>(this, u"ryczałtowe (50%)");
    SetCaption(QStringLiteral("Rodzaj kosztów"));
}

void TRodzajKosztSP::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The four options cross two questions: one employment or several, and with or without the
    // increase for living outside the workplace's locality.
    SetCaption(QStringLiteral("Koszty uzyskania przychodów ze stosunku pracy przysługują z tytułu"));
    Jeden = Opcja<TJeden>(this, u"z jednego stosunku pracy (stosunków pokrewnych)");
    WiecejNizJeden =
        Opcja<TWiecejNizJeden>(this, u"z więcej niż jednego stosunku pracy (stosunków pkrewnych)");
    JedenZDojazdem = Opcja<TJedenZDojazdem>(
        this, u"z jednego stosunku pracy (stosunków pokrewnych), podwyższone w związku z zamieszkiwaniem "
              u"podatnika poza miejscowością, w której znajduje się zakład pracy");
    WiecejNizJedenZDojazdem = Opcja<TWiecejNizJedenZDojazdem>(
        this, u"z więcej niż jednego stosunku pracy (stosunków pokrewnych), podwyższone w związku z "
              u"zamieszkiwaniem podatnika poza miejscowością, w której znajduje się zakład pracy");
}

void TKosztyADodatekRozlaka::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The options complete this caption as a sentence, so caption and options have to be reworded
    // together.
    SetCaption(QStringLiteral("Dodatek za rozłąkę"));
    ZDodatkiem = Opcja<TZDodatkiem>(this, u"był wypłacany");
    BezDodatku = Opcja<TBezDodatku>(this, u"NIE był wypłacany");
}

void TRodzajDzialWykOs::InitializeChilds() {
    TPFEnum::InitializeChilds();
    SetCaption(QStringLiteral("Rodzaj działalności wykonywanej osobiście"));
    // Member names follow the points of article 13 quoted in the captions: 2 and 4 to 9. A caption
    // moved to another member would break that match.
    Art13Pkt2 = Opcja<TArt13Pkt2>(this, u"- działalności artystycznej, ... (art. 13 pkt 2 ustawy)");
    Art13Pkt4 = Opcja<TArt13Pkt4>(this, u"- działalności polskich arbitrów ... (art. 13 pkt 4 ustawy) ");
    Art13Pkt5 = Opcja<TArt13Pkt5>(
        this,
        u"- czynności związane z pełnieniem obowiązków społecznych lub obywatelskich ... (art. 13 pkt 5)");
    Art13Pkt6 =
        Opcja<TArt13Pkt6>(this, u"- czynności zleconych przez organ władzy ... (z wyjątkiem czynności "
                                u"społecznych i obywatelskich) (art. 13 pkt 6 ustawy) ");
    Art13Pkt7 = Opcja<TArt13Pkt7>(this, u"- udziału w organach os. prawnej ... (art. 13 pkt 7 ustawy)  ");
    Art13Pkt8 = Opcja<TArt13Pkt8>(this, u"- umów o dzieło ... (bez umów zlecenia) (art. 13 pkt 8 ustawy)");
    Art13Pkt9 = Opcja<TArt13Pkt9>(this, u"- kontraktów menadżerskich ... (art. 13 pkt 9 ustawy)");
}

void TIloscStosPrawnych::InitializeChilds() {
    TPFEnum::InitializeChilds();
    SetCaption(QStringLiteral("Ilość stosunków prawnych"));
    // These option types carry the name of the choice, while the member is plain Jeden, as in
    // TRodzajKosztSP, where it holds a different option.
    Jeden = Opcja<TIloscStosPrawnychJeden>(this, u"jeden");
    Kilka = Opcja<TIloscStosPrawnychKilka>(this, u"kilka");
}

void TRodzajKosztFakt20Procent::InitializeChilds() {
    TPFEnum::InitializeChilds();
    SetCaption(QStringLiteral("Rodzaj kosztów"));
    Faktyczne = Opcja<TFaktyczne>(this, u"faktyczne");
    Procentowe = Opcja<TProcentowe>(this, u"ryczałtowe (20%)");
}

void TWierszNaFormKosztFakt::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The caption ends in a preposition, and the options are inflected to follow it.
    SetCaption(QStringLiteral("Przychód i koszty faktyczne wykaż w:"));
    DolnePoz = Opcja<TDolnePoz>(this, u"dolnych pozycjach");
    GornePoz = Opcja<TGornePoz>(this, u"górnych pozycjach");
}

void TZakresPIT::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // Only the two options get captions here; none is set for the choice itself.
    Uproszczony = Opcja<TUproszczony>(
        this, u"PIT, na którym można wykazać tylko przychody uzyskane na terytorium Polski");
    Rozszerzony = Opcja<TRozszerzony>(this, u"PIT, na którym można wykazać przychody uzyskane za granicą");
}

void TInformODolaczForm::InitializeChilds() {
    TPFEnum::InitializeChilds();
    SetCaption(QStringLiteral(
        "Do niniejszej informacji dołączono informację PIT-R (należy zaznaczyć właściwy kwadrat):"));
    // The options answer the caption's question about an attached PIT-R.
    Tak = Opcja<TTak>(this, u"Tak");
    Nie = Opcja<TNie>(this, u"Nie");
}
