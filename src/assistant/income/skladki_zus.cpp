/*
 * Keeps social and health contributions per person and form of taxation (scale, flat rate, lump
 * sum) and exchanges them with the scale return, PIT-36L and PIT-28. Contributions go from the
 * item to the boxes, while income and tax come back as results. The collection has a single item
 * with a taxpayer and a spouse, each with three sections. TStateCheck decides from the income
 * topics and the forms whether a section is active, whether the item must appear by itself and
 * whether it may be deleted. Update reads the forms first and sets the activity afterwards, and
 * that order matters.
 */
#include "assistant/income/skladki_zus.h"

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace skladki_zus_cpp {
// A row of the root holds an answer of the person (the HasData of every income topic).
bool RowHasData(uAstSystem::TAsystent* pRoot, TAsyTopicRow pRow, TKogoDane pKogo) {
    // A row whose node is missing or is no collection counts as having no data.
    auto* col = dynamic_cast<TAsyCollection*>(pRoot->TopicNode(pRow));
    if (!col) return false;
    for (TSubNode* s : col->Items())
        if (auto* k = dynamic_cast<TKogoNode*>(s); k && k->Kogo() == pKogo && !s->DeepEmpty()) return true;
    return false;
}

// The field holds a value of its own (not only a sum list that the forms computed).
bool OwnValue(TAsyField* pField) {
    // An amount with an empty sum list counts as own; one with a sum list counts when
    // SumatorHasNoCalculated is true.
    return !pField->GetEmpty() && (pField->GetSumator().isEmpty() || pField->SumatorHasNoCalculated());
}

// A typed contribution reaches its box; an empty one, or one the forms computed, only binds to it.
void WriteContribution(TAsyField* pField, TFormNode* pBox) {
    auto* b = dynamic_cast<TPoleFormularza*>(pBox);
    if (!b) return;
    // A typed 1200 without a sum list makes the right side false, so it is written. A 1200 whose
    // sum list holds computed entries alone makes both sides true, so the field is just bound and
    // the form keeps its own figure.
    if (!pField->SumatorHasNoCalculated() && (!pField->GetSumator().isEmpty() || pField->GetEmpty()))
        pField->Bind(b);
    else
        pField->UpdateField(b, false, false);
}

void Bind(TAsyField* pField, TFormNode* pBox) {
    if (auto* b = dynamic_cast<TPoleFormularza*>(pBox)) pField->Bind(b);
}

TOdliczeniaOdDochoduStratOsoby* Straty(TPITSkala* s, TKogoDane p) {
    return s && s->OdliczeniaOdDochoduStratMalzonkow ? s->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(p)
                                                     : nullptr;
}
TFormNode* SkladkaZUS(TPITSkala* s, TKogoDane p) {
    TOdliczeniaOdDochoduStratOsoby* o = Straty(s, p);
    return o && o->PIT36PIT37_SkladkaZUS ? o->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS : nullptr;
}
TFormNode* DochodPoOdliczeniach(TPITSkala* s, TKogoDane p) {
    TOdliczeniaOdDochoduOsoby* o =
        s && s->OdliczeniaOdDochoduMalzonkow ? s->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(p) : nullptr;
    // The person selects the box here, whereas PodatekNalezny below has one box for the whole
    // return.
    return o ? o->PIT36PIT37_DochodPoOdliczeniach : nullptr;
}
TFormNode* PodatekNalezny(TPITSkala* s) {
    return s && s->ObliczenieZobowiazaniaPodatkowego
               ? s->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny
               : nullptr;
}

// The boxes of a PIT-36L or PIT-28 section: social, health, income (revenue), tax.
std::array<TFormNode*, 4> Pola36L(THolder* h) {
    auto* f = h ? dynamic_cast<Ex2022::uPIT36L::TPIT36L*>(h->Form()) : nullptr;
    // Without the form the result is four null pointers, which callers recognise by testing b[0].
    // They use the positions 0 to 3 directly, so both functions must keep the same order.
    if (!f) return {};
    return {f->PIT36L_pp1SkladkiZUS, f->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2,
            f->PIT36L_PodstawObliczPodatkPrzedZaokragl, f->PIT36L_PodatekNalezny};
}
std::array<TFormNode*, 4> Pola28(THolder* h) {
    Ex2022::uPIT28::TPIT28* f = PIT28Of(h);
    if (!f) return {};
    return {f->PIT28_ppSkladkiZUS, f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a,
            f->PIT28_PrzychodPoOdliczeniachLacznie, f->PIT28_KwotaNaleznegoRyczaltu};
}

const QString kNieMoznaUsunac =
    QStringLiteral("Nie można usunąć modułu \"Składki ZUS / KRUS\" - podanie tych danych "
                   "jest wymagane jak istnieją inne moduły źródeł przychodów.");
} // namespace skladki_zus_cpp

// ---------------------------------------------------------------- state checks

bool TAsystentStateCheck_SkladkiZus::IstniejaObiektyZrodelPrzychodow(TKogoDane pOsoba,
                                                                     TFormaOpodatkowania pForma) {
    // Without an assistant root of this type the answer is false for each form of taxation.
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(Asystent());
    if (!root) return false;
    // The business and special-branch topics split their data by the form of taxation themselves.
    auto business = [&](bool pLiniowka) {
        // Either topic is enough; pLiniowka asks about flat-rate data when true and scale data
        // when false.
        TIntfPtr<IDzialGospZasadyOgolneCol> dg = root->GetDGZasadyOgolne();
        TIntfPtr<IDzialySpecjalneProdukcjiRolnejCol> ds = root->GetDzialySpecjalneProdukcjiRolnej();
        return (dg && dg->HasData(pOsoba, pLiniowka)) || (ds && ds->HasData(pOsoba, pLiniowka));
    };
    using R = TAsyTopicRow;
    auto any = [&](std::initializer_list<R> pRows) {
        for (R r : pRows)
            if (skladki_zus_cpp::RowHasData(root, r, pOsoba)) return true;
        return false;
    };
    switch (pForma) {
    case foSkala:
        // The checks stop at the first topic with data. The business topics are asked with false,
        // so a business taxed at the flat rate does not activate the scale section.
        return any({R::PrzychodyZwolnioneOdPodatku, R::StosunekPracy, R::Emerytura}) || business(false) ||
               any({R::DzialySpecjalneProdukcjiRolnejBezKsiag, R::NajemSkala, R::DzialalnoscOsobista,
                    R::PrawaAutorskie, R::OdplatneZbycieRzeczyArt10, R::InneZrodla,
                    R::DzialalnoscNierejestrowana, R::PrzetworstwoRoslinIZwierzat});
    case foLiniowka:
        return business(true);
    case foRyczalt:
        return any({R::DGRyczalt, R::SprzPrzetProdRosZwierzRyczal});
    }
    // A form of taxation outside the three cases has no income sources here.
    return false;
}

// A null assistant is accepted: the forms check is then built with a null holder.
TStateCheck::TStateCheck(uAstSystem::TAsystent* pAsystent)
    : FAsystent(pAsystent),
      FFormsSc(std::make_unique<TFormsStateCheck>(pAsystent ? pAsystent->Holder() : nullptr)),
      FAsystSc(std::make_unique<TAsystentStateCheck_SkladkiZus>(pAsystent)) {}

bool TStateCheck::IstniejaObiektyZrodelPrzychodow(TKogoDane pOsoba, TFormaOpodatkowania pForma) {
    return FAsystSc->IstniejaObiektyZrodelPrzychodow(pOsoba, pForma);
}

// Wider than the source check: amounts already on the forms keep a section active even when the
// income topic is gone.
bool TStateCheck::IstniejaObiektyZrodelPrzychodowLubKwotySkladek(TKogoDane pOsoba,
                                                                 TFormaOpodatkowania pForma) {
    return IstniejaObiektyZrodelPrzychodow(pOsoba, pForma) ||
           FFormsSc->IstniejaKwotySkladekSpolecznych(pOsoba, pForma) ||
           FFormsSc->IstniejaKwotySkladekZdrowotnych(pOsoba, pForma);
}

bool TStateCheck::IstniejaObiektyZrodelPrzychodowLubKwotySkladekSpolNaFormSkalaLiniaRyczalt(
    TKogoDane pOsoba) {
    // Health contributions count here too, because the method called checks both kinds despite the
    // shorter wording of this name.
    for (TFormaOpodatkowania f : {foSkala, foLiniowka, foRyczalt})
        if (IstniejaObiektyZrodelPrzychodowLubKwotySkladek(pOsoba, f)) return true;
    return false;
}

bool TStateCheck::IstniejaObiektyZrodelPrzychodowNaFormSkalaLiniaRyczalt(TKogoDane pOsoba) {
    // Looks at income topics alone and ignores contribution amounts on the returns; Delete depends
    // on that difference.
    for (TFormaOpodatkowania f : {foSkala, foLiniowka, foRyczalt})
        if (IstniejaObiektyZrodelPrzychodow(pOsoba, f)) return true;
    return false;
}

bool TStateCheck::IstniejaSkladkiNaFormularzachWejsciowych(TKogoDane pOsoba) {
    THZestaw* z = FAsystent ? FAsystent->Holder() : nullptr;
    if (!z || !z->Zestaw()) return false;
    // Walks the person's PIT-11 forms by index until none is found. With two forms, indexes 0 and
    // 1 are examined and index 2 ends the loop. A holder with another kind of form is passed over
    // without ending the search.
    for (int i = 0;; ++i) {
        THolder* h = z->FHolder(THolderClass::THPIT11, pOsoba, false, i, rp_Default);
        if (!h) break;
        if (auto* f = dynamic_cast<Ex2022::uPIT11::TPIT11*>(h->Form()))
            if (NiePuste(f->PIT11_SkladkaZUS) || NiePuste(f->SkladkaZdrowotna)) return true;
    }
    // The same walk for PIT-40A/11A, where the health contribution is the one box examined.
    for (int i = 0;; ++i) {
        THolder* h = z->FHolder(THolderClass::THPIT40A11A, pOsoba, false, i, rp_Default);
        if (!h) break;
        if (auto* f = dynamic_cast<Ex2022::uPIT40A11A::TPIT40A11A*>(h->Form()))
            if (NiePuste(f->SkladkaZdrowotna)) return true;
    }
    return false;
}

// ---------------------------------------------------------------- section

void TSkladkiZus::InitNode() {
    TSubNode::InitNode();
    FSpoleczne = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Spoleczne"));
    FZdrowotne = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Zdrowotne"));
    FDochodDoOpodatkowania =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("DochodDoOpodatkowania"));
    // Marked as a result, as is the tax below, because both are taken from the forms; the checks
    // on non-result fields then look at the contributions.
    FDochodDoOpodatkowania->SetIsResult(true);
    FPodatekNalezny = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("PodatekNalezny"));
    FPodatekNalezny->SetIsResult(true);
}

void* TSkladkiZus::QueryIntf(const QUuid& IID) {
    if (IID == ISkladkiZus::IID) return static_cast<ISkladkiZus*>(this);
    return TSubNode::QueryIntf(IID);
}

void TSkladkiZus::AktywujPola(bool pEnabled) {
    for (TAsyField* f : {FSpoleczne, FZdrowotne, FDochodDoOpodatkowania, FPodatekNalezny})
        f->SetEnabled(pEnabled);
    // An inactive section loses its results, since they would describe a form it no longer belongs
    // to. Contributions already typed stay in their fields.
    if (!pEnabled) {
        SetQuietly(FDochodDoOpodatkowania, QVariant());
        SetQuietly(FPodatekNalezny, QVariant());
    }
}

// ---------------------------------------------------------------- person

void TSkladkiZusPodatnika::InitNode() {
    TKogoNode::InitNode();
    // The form of taxation given here comes back through Forma() when the activity of the section
    // is decided.
    FSkala = NewAsyNode<TSkladkiZus>(this, QStringLiteral("Skala"), foSkala);
    FLiniowka = NewAsyNode<TSkladkiZus>(this, QStringLiteral("Liniowka"), foLiniowka);
    FRyczalt = NewAsyNode<TSkladkiZus>(this, QStringLiteral("Ryczalt"), foRyczalt);
}

void* TSkladkiZusPodatnika::QueryIntf(const QUuid& IID) {
    if (IID == ISkladkiZusPodatnika::IID) return static_cast<ISkladkiZusPodatnika*>(this);
    return TKogoNode::QueryIntf(IID);
}

THolder* TSkladkiZusPodatnika::SkalaHolder(bool pCreate) {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    // On a joint return the spouse has no scale return of their own, so the taxpayer's is used. In
    // other cases the person's own return is looked for.
    const TKogoDane s = Kogo() == kdMal && z->RodzajRozliczenia() == rroMalzonkowRazem ? kdPod : Kogo();
    // The kind of return is worked out when one may be created; a plain search takes rp_Default.
    return z->FHolder(THolderClass::THPITSkala, s, pCreate, 0,
                      pCreate ? RootSkalaType(this, s, rp_PIT37) : rp_Default);
}

void TSkladkiZusPodatnika::UpdateForms() {
    using namespace skladki_zus_cpp;
    // Tested before SkalaHolder(true), which may create a return: a section without contributions
    // must not bring one into being. The scale branch writes the social contribution and handles
    // no health box.
    if (!FSkala->DeepNullNotResultFields())
        if (TPITSkala* s = SkalaOf(SkalaHolder(true))) {
            WriteContribution(FSkala->FSpoleczne, SkladkaZUS(s, Kogo()));
            Bind(FSkala->FDochodDoOpodatkowania, DochodPoOdliczeniach(s, Kogo()));
            Bind(FSkala->FPodatekNalezny, PodatekNalezny(s));
        }
    auto write = [](TSkladkiZus* pSekcja, const std::array<TFormNode*, 4>& b) {
        // A null first box means the form was not found, so nothing is written.
        if (!b[0]) return;
        WriteContribution(pSekcja->FSpoleczne, b[0]);
        WriteContribution(pSekcja->FZdrowotne, b[1]);
        Bind(pSekcja->FDochodDoOpodatkowania, b[2]);
        Bind(pSekcja->FPodatekNalezny, b[3]);
    };
    if (!FLiniowka->DeepNullNotResultFields())
        write(FLiniowka, Pola36L(OwnReturn(this, THolderClass::THPIT36L, Kogo(), true)));
    // Stricter than the flat-rate test: sums that the forms computed do not lead to a PIT-28 being
    // created.
    if (OwnValue(FRyczalt->FSpoleczne) || OwnValue(FRyczalt->FZdrowotne) ||
        OwnValue(FRyczalt->FDochodDoOpodatkowania))
        write(FRyczalt, Pola28(OwnReturn(this, THolderClass::THPIT28, Kogo(), true)));
}

void TSkladkiZusPodatnika::ClearForms() {
    TKogoNode::ClearForms();
    using namespace skladki_zus_cpp;
    // Called with false, so clearing does not create a return. EmptyBox also gets null here when
    // the section is missing.
    if (TPITSkala* s = SkalaOf(SkalaHolder(false))) EmptyBox(SkladkaZUS(s, Kogo()));
    for (const std::array<TFormNode*, 4>& b :
         {Pola36L(OwnReturn(this, THolderClass::THPIT36L, Kogo(), false)),
          Pola28(OwnReturn(this, THolderClass::THPIT28, Kogo(), false))}) {
        // Indexes 0 and 1 are the contributions. Income and tax at 2 and 3 are calculated by the
        // form and are left alone.
        EmptyBox(b[0]);
        EmptyBox(b[1]);
    }
}

// Takes the current amounts from the forms without creating any. It must run before
// AktualizujAktywnoscSekcji, which blanks the results of inactive sections.
void TSkladkiZusPodatnika::ReadPerson() {
    using namespace skladki_zus_cpp;
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    const bool joint = z->RodzajRozliczenia() == rroMalzonkowRazem;
    if (TPITSkala* s = SkalaOf(SkalaHolder(false))) {
        Read(FSkala->FSpoleczne, SkladkaZUS(s, Kogo()));
        // PodatekNalezny has one box per return, so reading it here would show the same joint tax
        // again under the spouse.
        if (Kogo() == kdMal && joint) {
            // The joint fields carry the income and the tax of a joint return.
            FSkala->FDochodDoOpodatkowania->Clear();
            FSkala->FPodatekNalezny->Clear();
        } else {
            Read(FSkala->FDochodDoOpodatkowania, DochodPoOdliczeniach(s, Kogo()));
            Read(FSkala->FPodatekNalezny, PodatekNalezny(s));
        }
    }
    auto read = [](TSkladkiZus* pSekcja, const std::array<TFormNode*, 4>& b) {
        // Leaves the section as it was when the form does not exist.
        if (!b[0]) return;
        Read(pSekcja->FSpoleczne, b[0]);
        Read(pSekcja->FZdrowotne, b[1]);
        Read(pSekcja->FDochodDoOpodatkowania, b[2]);
        Read(pSekcja->FPodatekNalezny, b[3]);
    };
    read(FLiniowka, Pola36L(OwnReturn(this, THolderClass::THPIT36L, Kogo(), false)));
    read(FRyczalt, Pola28(OwnReturn(this, THolderClass::THPIT28, Kogo(), false)));
}

// A null state check switches the three sections off. Otherwise each is judged by its own form of
// taxation, so one person may have an active scale section and an inactive lump-sum one.
void TSkladkiZusPodatnika::AktualizujAktywnoscSekcji(TStateCheck* pStateCheck) {
    for (TSkladkiZus* s : {FSkala, FLiniowka, FRyczalt})
        s->AktywujPola(pStateCheck &&
                       pStateCheck->IstniejaObiektyZrodelPrzychodowLubKwotySkladek(Kogo(), s->Forma()));
}

// ---------------------------------------------------------------- item

TSkladkiZusItem::TSkladkiZusItem(TSysNode* AParent)
    : TSubNode(AParent, QStringLiteral("TSkladkiZusItem"), QString()) {}

TSkladkiZusItem::~TSkladkiZusItem() = default;

void TSkladkiZusItem::InitNode() {
    TSubNode::InitNode();
    FPodatnik = NewAsyNode<TSkladkiZusPodatnika>(this, QStringLiteral("Podatnik"), kdPod);
    FMalzonek = NewAsyNode<TSkladkiZusPodatnika>(this, QStringLiteral("Malzonek"), kdMal);
    FSkalaDochodRazem = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("SkalaDochodRazem"));
    // The joint figures are results: ReadJointScale fills them from the return and nothing writes
    // them to a form.
    FSkalaDochodRazem->SetIsResult(true);
    FSkalaPodatekRazem = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("SkalaPodatekRazem"));
    FSkalaPodatekRazem->SetIsResult(true);
}

void* TSkladkiZusItem::QueryIntf(const QUuid& IID) {
    if (IID == ISkladkiZusItem::IID) return static_cast<ISkladkiZusItem*>(this);
    return TSubNode::QueryIntf(IID);
}

TStateCheck* TSkladkiZusItem::StateCheck() {
    // Built at first use and kept, so the root found by that first call is the one used from then
    // on.
    if (!FStateCheck) FStateCheck = std::make_unique<TStateCheck>(RootOf(this));
    return FStateCheck.get();
}

TIntfPtr<ISkladkiZusPodatnika> TSkladkiZusItem::SkladkiPodatnika(TKogoDane pKogo) {
    if (pKogo == kdPod) return FPodatnik;
    if (pKogo == kdMal) return FMalzonek;
    // A person other than the taxpayer or the spouse gets an empty pointer, which callers must
    // test.
    return {};
}

TPITSkalaRodzajPowiazan TSkladkiZusItem::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // On a joint return a contribution of either spouse counts, because both go to the same form.
    // Otherwise just the person asked about counts, and a person other than kdPod is treated as
    // the spouse.
    if (KindOf(this) == rroMalzonkowRazem) {
        if (FPodatnik->FSkala->DeepNullNotResultFields() && FMalzonek->FSkala->DeepNullNotResultFields())
            return Value;
        return rp_PIT37;
    }
    return Osoba(Kogo == kdPod ? kdPod : kdMal)->FSkala->DeepNullNotResultFields() ? Value : rp_PIT37;
}

void TSkladkiZusItem::UpdateForms() {
    FPodatnik->UpdateForms();
    FMalzonek->UpdateForms();
}

void TSkladkiZusItem::Update() {
    SetInitialized(true);
    TSubNode::Update();
    // Both persons are read before any section is switched on or off. In the reverse order a read
    // could put results back into a section that had just been blanked.
    FPodatnik->ReadPerson();
    FMalzonek->ReadPerson();
    ReadJointScale();
    FPodatnik->AktualizujAktywnoscSekcji(StateCheck());
    FMalzonek->AktualizujAktywnoscSekcji(StateCheck());
}

// Fills the common income and tax of spouses settling together, which ReadPerson leaves empty for
// the spouse. In other kinds of settlement the two fields are emptied and disabled.
void TSkladkiZusItem::ReadJointScale() {
    using namespace skladki_zus_cpp;
    THZestaw* z = GetHolder();
    TPITSkala* s = z && z->Zestaw()
                       ? SkalaOf(z->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default))
                       : nullptr;
    if (s && z->RodzajRozliczenia() == rroMalzonkowRazem) {
        // The income is read at kdPod, the same position the taxpayer's own section uses.
        Read(FSkalaDochodRazem, DochodPoOdliczeniach(s, kdPod));
        Read(FSkalaPodatekRazem, PodatekNalezny(s));
        return;
    }
    for (TAsyCurrency* f : {FSkalaDochodRazem, FSkalaPodatekRazem}) {
        f->Update(nullptr, true);
        SetQuietly(f, QVariant());
        f->SetEnabled(false);
    }
}

void TSkladkiZusItem::CheckErrors() {
    TSubNode::CheckErrors();
    // The check concerns a deceased spouse alone, for whom no separate return is filed.
    if (!MalzonekZmarl(this)) return;
    const QString t =
        QStringLiteral(
            "Określono, że małżonek zmarł w trakcie %1 r. lub po upływie %1 r. przed złożeniem zeznania "
            "podatkowego i podano kwotę na module \"##NazwaFormatkiAsystent##\" trafiającą na odrębne "
            "zeznanie małżonka zmarłego - za osobę zmarłą nie składa się do urzędu skarbowego jej odrębnych "
            "zeznań. Usuń dane trafiające na odrębne zeznania.")
            .arg(2022);
    // These four amounts go to the spouse's own PIT-36L or PIT-28. Scale contributions are left
    // out of the test, as they can go on a joint return. The single argument 2022 replaces both
    // places marked %1 in the text.
    for (TAsyCurrency* f : {FMalzonek->FLiniowka->FSpoleczne, FMalzonek->FLiniowka->FZdrowotne,
                            FMalzonek->FRyczalt->FSpoleczne, FMalzonek->FRyczalt->FZdrowotne})
        if (!f->GetEmpty()) f->UserMessages()->Add(t, uAsyWeight::err_Mid);
}

// Deletion is refused while either person has an income topic with data or contributions on an
// input form. Amounts on the returns alone do not block it.
void TSkladkiZusItem::Delete() {
    TStateCheck* sc = StateCheck();
    bool required = false;
    for (TKogoDane p : {kdPod, kdMal})
        required = required || sc->IstniejaObiektyZrodelPrzychodowNaFormSkalaLiniaRyczalt(p) ||
                   sc->IstniejaSkladkiNaFormularzachWejsciowych(p);
    if (!required) {
        TSubNode::Delete();
        return;
    }
    // The item stays in place because TSubNode::Delete was not reached. If no dialogs are
    // available, the refusal is silent.
    if (uAstSystem::TAsystent* r = RootOf(this))
        if (TIntfPtr<IAsystentDialogs> d = r->GetAsystentDialogs())
            d->ShowOKDialog(skladki_zus_cpp::kNieMoznaUsunac);
}

// ---------------------------------------------------------------- collection

void* TSkladkiZusCol::QueryIntf(const QUuid& IID) {
    if (IID == ISkladkiZusCol::IID) return static_cast<ISkladkiZusCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TStateCheck* TSkladkiZusCol::StateCheck() {
    if (!FStateCheck) FStateCheck = std::make_unique<TStateCheck>(RootOf(this));
    return FStateCheck.get();
}

TIntfPtr<ISkladkiZusItem> TSkladkiZusCol::Add() {
    // Holds the collection to one item: further calls return the existing one, so loading several
    // JSON elements assigns them all to the same item.
    if (FItems.empty()) AddNew();
    return Item();
}

void TSkladkiZusCol::AddItemFromJSON(const QJsonValue& Element) {
    if (TIntfPtr<ISkladkiZusItem> i = Add()) AssignItemJSON(i.Get(), TJSONWrapper::QtValueText(Element));
}

TEnumRodzajRozliczenia TSkladkiZusCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    TSkladkiZusItem* i = Item();
    if (Kind == rroMalzonkowRazem || !i) return Kind;
    // Data of the spouse turns a single, lone-parent or undefined settlement into a joint one.
    // Spouses filing separately keep their choice, since each has their own forms.
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        !i->FMalzonek->DeepEmpty())
        return rroMalzonkowRazem;
    return Kind;
}

void TSkladkiZusCol::UpdateForms() {
    if (TSkladkiZusItem* i = Item()) i->UpdateForms();
}

void TSkladkiZusCol::Update() {
    TAsyCollection::Update();
    // An existing item is just updated; the search for a reason to create one follows only when
    // the collection is empty.
    if (TSkladkiZusItem* i = Item()) {
        i->Update();
        return;
    }
    TStateCheck* sc = StateCheck();
    // One item serves both persons, so the first of them with an income source or a contribution
    // is enough and the method returns. Since amounts on the returns count here but not in Delete,
    // an item deleted while they remain is created again at the next update.
    for (TKogoDane p : {kdPod, kdMal})
        if (sc->IstniejaObiektyZrodelPrzychodowLubKwotySkladekSpolNaFormSkalaLiniaRyczalt(p) ||
            sc->IstniejaSkladkiNaFormularzachWejsciowych(p)) {
            // The new item is updated at once, so its amounts and active sections are ready
            // without waiting for another pass.
            if (TIntfPtr<ISkladkiZusItem> n = Add()) Item()->Update();
            return;
        }
}

TAsyCollection* MakeSkladkiZusCol(TSysNode* pRoot) {
    return NewAsyNode<TSkladkiZusCol>(pRoot);
}
