/*
 * Moves the personal data of the taxpayer and the spouse between the assistant's answers and the
 * forms: the person records, the PIT/D and the PIT/O. Update reads the forms into the items and
 * creates an item once a form holds data for that person, while UpdateForms_Direct writes the
 * items back. Both directions pair the text answers with their boxes by index, so the order in
 * TextBoxes and InitNode must agree. Changed keeps the answers that concern both spouses in step,
 * and the CheckErrors methods report entries that contradict each other.
 */
#include "assistant/income/dane_identyfikacyjne.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/formset/address_groups.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_person.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_parts.h"
#include "calc/y2022/taxpayers/podatnicy.h"

namespace dane_identyfikacyjne_cpp {
using Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika;
// The person record's text boxes in the order of the item's text answers.
QList<TFormNode*> TextBoxes(TDaneIdentyfikacyjnePodatnika* d) {
    // Twelve boxes: 0 to 2 are the identifier, surname and first name, 3 to 11 the address. The
    // order must match FText in InitNode, because nothing compares the names; a swap would put one
    // answer into another's box. The record must not be null.
    return {d->NrIdent, d->Nazwisko, d->PierwszeImie, d->Kraj,     d->Wojewodztwo, d->Powiat,
            d->Gmina,   d->Ulica,    d->NrDomu,       d->NrLokalu, d->Miejscowosc, d->KodPocztowy};
}
// Accepts null, so the result of Osoba can be passed straight in and one test covers both the
// person and the record.
TDaneIdentyfikacyjnePodatnika* Dane(Ex2022::uPodatnicy::TCalcPodatnik* p) {
    return p ? p->DaneIdentyfikacyjne : nullptr;
}
} // namespace dane_identyfikacyjne_cpp

using namespace dane_identyfikacyjne_cpp;

// Lets the base refresh the text from the form just when the box exists, the answer is locked in
// one of two ways, and the user has not locked the box. Otherwise the call does nothing and the
// typed text stays.
void uAstDaneIdentyfikacyjne::TAsyText::Update(TPoleFormularza* Box, bool LoadMessages) {
    // CalcField() stands in for a null Box in the test alone; the base method still receives the
    // argument as it came.
    TPoleFormularza* box = Box ? Box : CalcField();
    if (box && (LockedUnasigned() || GetLocked()) && !box->GetCalcLockByUser())
        uAstSystem::TAsyText::Update(Box, LoadMessages);
}

// ---------------------------------------------------------------- item

void TAsyDaneIdentyfikacyjne::InitNode() {
    TKogoNode::InitNode();
    // Texts use the local TAsyText with its restricted Update, while the yes/no answers below use
    // the ordinary node type.
    auto text = [this](const char* t) {
        return NewAsyNode<uAstDaneIdentyfikacyjne::TAsyText>(this, QString(), QString::fromLatin1(t));
    };
    auto yes = [this](const char* t) {
        return NewAsyNode<TAsyBoolean>(this, QString(), QString::fromLatin1(t));
    };
    FText[0] = text("NrIdent");
    FText[1] = text("Nazwisko");
    FText[2] = text("Imie");
    FDataUrodzenia = NewAsyNode<TAsyDate>(this, QString(), QStringLiteral("DataUrodzenia"));
    const char* const adres[] = {"Kraj",   "Wojewodztwo", "Powiat",     "Gmina",      "Ulica",
                                 "NrDomu", "NrLokalu",    "Miescowosc", "KodPocztowy"};
    // Fills indexes 3 to 11. For example i = 4, the street, lands in FText[7], which is paired
    // with boxes[7].
    for (int i = 0; i < 9; ++i)
        FText[3 + i] = text(adres[i]);
    FUrzadSkarbowy = text("UrzadSkarbowy");
    FTenUrzad = yes("Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow");
    FSeparacja = yes("PITD_OrzeczenieSeparacji");
    FBezMalzonkaNaPITO = yes("PITO_NieWypelniamDanychMalzonkaNaPITO");
    FPodatnikBezMalzonek = yes("PodatnikBezMalzonek");
    FMalzonekZmarl = yes("MalzonekZmarl");
    FBrakWspolnMajatkow = yes("BrakWspolnMajatkow");
    FTakiSamAdres = yes("AdresZamieszMalzonkTakiSamJakPodatn");
}

// The cast to the interface comes before the conversion to void*, as the interface may lie at
// another address within the object. The caller must cast back to exactly that interface.
void* TAsyDaneIdentyfikacyjne::QueryIntf(const QUuid& IID) {
    if (IID == IDaneIdentyfikacyjne::IID) return static_cast<IDaneIdentyfikacyjne*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TAsyDaneIdentyfikacyjne::CheckErrors() {
    TKogoNode::CheckErrors();
    // Both checks below concern switches that make sense in a joint settlement, so with that kind
    // chosen there is nothing to report.
    if (KindOf(this) == rroMalzonkowRazem) return;
    if (FTenUrzad->GetValue())
        FTenUrzad->UserMessages()->Add(
            QStringLiteral(
                "Wybrano inny rodzaj rozliczenia niż \"Rozliczenie małżonków razem\" i jednocześnie "
                "zaznaczono \"Ten urząd wykaż na wspólnym rozliczeniu małżonków\" - popraw wprowadzone "
                "dane."),
            uAsyWeight::err_Mid);
    // Checked on the spouse's item alone, since the switch says that the spouse's address equals
    // the taxpayer's.
    if (Kogo() == kdMal && FTakiSamAdres->GetValue())
        FTakiSamAdres->UserMessages()->Add(
            QStringLiteral(
                "Zaznaczono przełącznik dotyczący wspólnego PIT-36/PIT-37, a wybrano inny rodzaj rozliczenia "
                "niż małżonków razem."),
            uAsyWeight::err_Mid);
}

// ---------------------------------------------------------------- collection

void* TAsyDaneIdentyfikacyjneCol::QueryIntf(const QUuid& IID) {
    if (IID == IDaneIdentyfikacyjneCol::IID) return static_cast<IDaneIdentyfikacyjneCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TIntfPtr<IDaneIdentyfikacyjne> TAsyDaneIdentyfikacyjneCol::Add(TKogoDane pKogo) {
    // One item per person: a second Add for the same person returns the existing item and notifies
    // nobody.
    if (TAsyDaneIdentyfikacyjne* i = ItemOf(pKogo)) return i;
    TRootNode* r = GetAsystent();
    return static_cast<TAsyDaneIdentyfikacyjne*>(AddNotified([&]() -> TSubNode* {
        auto* i = NewAsyNode<TAsyDaneIdentyfikacyjne>(this, pKogo);
        // Separation concerns both spouses, so a new item takes it over from the other person's
        // item, if there is one. SetQuietly is used as the item is still being added. During
        // reconstruction the copy is skipped.
        if (!(r && r->Reconstruction()))
            if (TAsyDaneIdentyfikacyjne* o = ItemOf(pKogo == kdPod ? kdMal : kdPod))
                SetQuietly(i->FSeparacja, o->FSeparacja->GetAsVariant());
        return i;
    }));
}

void TAsyDaneIdentyfikacyjneCol::AddItemFromJSON(const QJsonValue& Element) {
    if (!Element.isObject()) return;
    const TKogoDane kogo = KogoFromJSON(Element);
    // An element that is no object or names no person is dropped silently. Two elements for one
    // person end up in the same item, the later one assigned over the earlier.
    if (kogo == kdUndef) return;
    TIntfPtr<IDaneIdentyfikacyjne> i = Add(kogo);
    AssignItemJSON(i.Get(), TJSONWrapper::QtValueText(Element));
}

Ex2022::uPodatnicy::TCalcPodatnik* TAsyDaneIdentyfikacyjneCol::Osoba(TKogoDane pKogo) const {
    THZestaw* z = GetHolder();
    TDataTransferSet* s = z ? z->GetZestaw() : nullptr;
    // Returns null while no form set is attached and for any person other than kdPod and kdMal, so
    // callers have to test the result.
    if (!s || !s->Zestaw() || (pKogo != kdPod && pKogo != kdMal)) return nullptr;
    auto* p = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(s->Zestaw()->Podatnicy);
    return p ? p->Podatnik(pKogo) : nullptr;
}

TFormNode* TAsyDaneIdentyfikacyjneCol::FindPITD() const {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    // Searches the holders in order and returns the first PIT/D. It is looked up without a person
    // because one form serves both spouses.
    for (int i = 0; i < z->Count(); ++i)
        if (THolder* h = z->Item(i)->FHolder(THolderClass::THPITD, kdUndef, false, 0, rp_Default))
            if (auto* f = dynamic_cast<TPITD*>(h->Form())) return f;
    return nullptr;
}

TFormNode* TAsyDaneIdentyfikacyjneCol::FindPITO(TKogoDane pKogo) const {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    // The PIT/O belongs to one person, but the lookup is made with kdUndef, so the person is
    // compared on the form found. A form of the other spouse is passed over and the search goes
    // on.
    for (int i = 0; i < z->Count(); ++i)
        if (THolder* h = z->Item(i)->FHolder(THolderClass::THPITO, kdUndef, false, 0, rp_Default))
            if (auto* f = dynamic_cast<TPITO*>(h->Form()); f && f->GetKogoDane() == pKogo) return f;
    return nullptr;
}

void TAsyDaneIdentyfikacyjneCol::UpdateForms_Direct() {
    bool first = true;
    // Walks a copy of the list, so a change to FItems set off by a write does not invalidate the
    // loop.
    for (TSubNode* s : std::vector<TSubNode*>(FItems)) {
        auto* i = static_cast<TAsyDaneIdentyfikacyjne*>(s);
        Ex2022::uPodatnicy::TCalcPodatnik* p = Osoba(i->Kogo());
        // A non-null record implies a non-null person, which is why p is used below without a test
        // of its own.
        if (auto* d = Dane(p)) {
            const QList<TFormNode*> boxes = TextBoxes(d);
            Write(i->FText[0], boxes[0]);
            Write(i->FText[2], boxes[2]);
            Write(i->FText[1], boxes[1]);
            Write(i->FDataUrodzenia, d->DataUrodzenia);
            for (int t = 3; t < 12; ++t)
                Write(i->FText[t], boxes[t]);
            Write(i->FPodatnikBezMalzonek, d->PodatnikBezMalzonek);
            Write(i->FMalzonekZmarl, d->MalzonekZmarl);
            Write(i->FBrakWspolnMajatkow, d->BrakWspolnMajatkow);
            Write(i->FTakiSamAdres, d->AdresZamieszMalzonkTakiSamJakPodatn);
            Write(i->FUrzadSkarbowy, p->UrzadSkarbowy);
            Write(i->FTenUrzad, p->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow);
        }
        // The PIT/D has one separation box for both spouses, so the first item alone writes it.
        // Add and Changed keep the answer equal in both items.
        if (first)
            if (auto* pitd = dynamic_cast<TPITD*>(FindPITD()))
                Write(i->FSeparacja, pitd->PITD_OrzeczenieSeparacji);
        first = false;
        if (auto* pito = dynamic_cast<TPITO*>(FindPITO(i->Kogo())))
            Write(i->FBezMalzonkaNaPITO, pito->PITO_NieWypelniamDanychMalzonkaNaPITO);
    }
}

bool TAsyDaneIdentyfikacyjneCol::HasPersonData(TKogoDane pKogo) const {
    Ex2022::uPodatnicy::TCalcPodatnik* p = Osoba(pKogo);
    if (!p) return false;
    // A taxpayer marked as having no spouse overrides whatever is left in the spouse's record.
    if (pKogo == kdMal)
        if (auto* d = Dane(Osoba(kdPod)); d && d->PodatnikBezMalzonek && d->PodatnikBezMalzonek->GetValue())
            return false;
    if ((Dane(p) && !Dane(p)->GetDeepNull()) || (p->UrzadSkarbowy && !p->UrzadSkarbowy->GetDeepNull()))
        return true;
    THZestaw* z = GetHolder();
    // In a joint settlement a spouse with an empty record still counts when the joint form says
    // the address is the same as the taxpayer's: that switch is itself an answer about the spouse.
    if (pKogo == kdMal && z && z->RodzajRozliczenia() == rroMalzonkowRazem)
        if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default)))
            if (s->DaneIdentyfikacyjneOsobyFizycznej)
                if (auto* o = s->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal))
                    if (o->AdresZamieszkania && o->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn &&
                        o->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn->GetValue())
                        return true;
    return false;
}

// Looks for the person in the annexes of every holder. Both the PIT/O and the PIT/D carry groups
// for each spouse, and one non-empty group is enough.
bool TAsyDaneIdentyfikacyjneCol::HasAnnexPersonData(TKogoDane pKogo) const {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return false;
    for (int i = 0; i < z->Count(); ++i) {
        THolder* h = z->Item(i);
        if (THolder* o = h->FHolder(THolderClass::THPITO, kdUndef, false, 0, rp_Default))
            if (auto* f = dynamic_cast<TPITO*>(o->Form()); f && f->DaneIdentyfikacyjne)
                if (auto* d = f->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(pKogo); d && !d->GetDeepNull())
                    return true;
        if (THolder* o = h->FHolder(THolderClass::THPITD, kdUndef, false, 0, rp_Default))
            if (auto* f = dynamic_cast<TPITD*>(o->Form()); f && f->PITD_DaneIdentyfikacyjneMalzonkow)
                if (auto* d = f->PITD_DaneIdentyfikacyjneMalzonkow->DaneIdentyfikacyjneOsoby(pKogo);
                    d && !d->GetDeepNull())
                    return true;
    }
    return false;
}

void TAsyDaneIdentyfikacyjneCol::UpdatePerson(TKogoDane pKogo) {
    TAsyDaneIdentyfikacyjne* i = ItemOf(pKogo);
    if (!i) {
        // An item is created when either test finds data, so an empty person gets none. An item
        // that exists already is refreshed even if the forms are now empty.
        if (!HasPersonData(pKogo) && !HasAnnexPersonData(pKogo)) return;
        Add(pKogo);
        i = ItemOf(pKogo);
        if (!i) return;
    }
    Ex2022::uPodatnicy::TCalcPodatnik* p = Osoba(pKogo);
    if (auto* d = Dane(p)) {
        const QList<TFormNode*> boxes = TextBoxes(d);
        // Uses the same pairs and the same order of names as UpdateForms_Direct; a field added to
        // one method must be added to the other, or it will travel one way.
        Read(i->FText[0], boxes[0]);
        Read(i->FText[2], boxes[2]);
        Read(i->FText[1], boxes[1]);
        Read(i->FDataUrodzenia, d->DataUrodzenia);
        for (int t = 3; t < 12; ++t)
            Read(i->FText[t], boxes[t]);
        Read(i->FUrzadSkarbowy, p->UrzadSkarbowy);
        Read(i->FTenUrzad, p->Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow);
        Read(i->FPodatnikBezMalzonek, d->PodatnikBezMalzonek);
        Read(i->FMalzonekZmarl, d->MalzonekZmarl);
        // Set after Read, so whatever state the reading left, the user can still change this
        // switch and it does not count as a result.
        i->FMalzonekZmarl->SetEnabled(true);
        i->FMalzonekZmarl->SetIsResult(false);
        Read(i->FBrakWspolnMajatkow, d->BrakWspolnMajatkow);
        Read(i->FTakiSamAdres, d->AdresZamieszMalzonkTakiSamJakPodatn);
    }
    // Both items read the same box, so separation comes out equal for both spouses.
    if (auto* pitd = dynamic_cast<TPITD*>(FindPITD())) Read(i->FSeparacja, pitd->PITD_OrzeczenieSeparacji);
    if (auto* pito = dynamic_cast<TPITO*>(FindPITO(pKogo)))
        Read(i->FBezMalzonkaNaPITO, pito->PITO_NieWypelniamDanychMalzonkaNaPITO);
    // A deceased spouse's address is not given: one message, on the first filled part.
    if (pKogo == kdMal && i->FMalzonekZmarl->GetValue())
        for (int t = 3; t < 12; ++t)
            if (!i->FText[t]->GetAsVariant().toString().isEmpty()) {
                // If the country is empty and the street filled, the loop first stops at index 7
                // and the message goes there.
                i->FText[t]->UserMessages()->Add(
                    QStringLiteral(
                        "Danych dotyczących adresu zmarłego małżonka nie podaje się - popraw dane."),
                    uAsyWeight::err_High);
                break;
            }
    i->SetInitialized(true);
}

void TAsyDaneIdentyfikacyjneCol::Update() {
    // While answers are read in with the forms locked, the persons' data do not hold them yet: reading
    // them back would undo the answers read so far.
    TRootNode* r = GetAsystent();
    // Reading is skipped just when the forms are locked and no reconstruction runs. A
    // reconstruction must read, as it builds the answers from the forms; without a root the forms
    // are read too.
    if (!(r && r->LockUpdateForms() && !r->Reconstruction())) {
        UpdatePerson(kdPod);
        UpdatePerson(kdMal);
    } else {
        // Nothing is read in this branch, but the items are still marked as initialized, as
        // UpdatePerson would have done.
        for (TSubNode* i : FItems)
            i->SetInitialized(true);
    }
    TAsyCollection::Update();
}

void TAsyDaneIdentyfikacyjneCol::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // Setting the other spouse's answer can bring a notification back here. The flag keeps that
    // nested call from copying the value again; it still reaches the base method at the end.
    if (!FChangeNotificationProcessing) {
        FChangeNotificationProcessing = true;
        try {
            TAsyDaneIdentyfikacyjne* pod = ItemOf(kdPod);
            TAsyDaneIdentyfikacyjne* mal = nullptr;
            for (TSubNode* s : FItems)
                if (static_cast<TAsyDaneIdentyfikacyjne*>(s)->Kogo() != kdPod)
                    mal = static_cast<TAsyDaneIdentyfikacyjne*>(s);
            // Synchronising needs both items; with one person there is no counterpart. Separation
            // is copied either way, while the tax office switch excludes its twin: turning it on
            // for one turns it off for the other, and turning it off changes nothing else.
            if (FItems.size() > 1 && pod && mal) {
                if (Node == pod->FSeparacja)
                    mal->FSeparacja->SetAsVariant(pod->FSeparacja->GetAsVariant());
                else if (Node == mal->FSeparacja)
                    pod->FSeparacja->SetAsVariant(mal->FSeparacja->GetAsVariant());
                else if (Node == pod->FTenUrzad && pod->FTenUrzad->GetValue())
                    mal->FTenUrzad->SetValue(false);
                else if (Node == mal->FTenUrzad && mal->FTenUrzad->GetValue())
                    pod->FTenUrzad->SetValue(false);
            }
        } catch (...) {
            // The flag is reset before the exception goes on; left set, it would stop all later
            // synchronising of the spouses.
            FChangeNotificationProcessing = false;
            throw;
        }
        FChangeNotificationProcessing = false;
    }
    TAsyCollection::Changed(Sender, Node, Accept);
}

// Turns a joint settlement into a separate one as soon as either person reports no joint property.
// Other kinds come back unchanged.
TEnumRodzajRozliczenia TAsyDaneIdentyfikacyjneCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    if (Kind == rroMalzonkowRazem)
        for (TSubNode* s : FItems)
            if (static_cast<TAsyDaneIdentyfikacyjne*>(s)->FBrakWspolnMajatkow->GetValue())
                return rroMalzonkowOsobno;
    return Kind;
}

void TAsyDaneIdentyfikacyjneCol::CheckErrors() {
    TAsyCollection::CheckErrors();
    TAsyDaneIdentyfikacyjne* pod = ItemOf(kdPod);
    TAsyDaneIdentyfikacyjne* mal = ItemOf(kdMal);
    // Two blank identifiers do not count as equal. The message goes to the spouse's field, so the
    // pair is reported once.
    if (pod && mal && !pod->FText[0]->GetEmpty() && !mal->FText[0]->GetEmpty() &&
        pod->FText[0]->GetAsVariant() == mal->FText[0]->GetAsVariant())
        mal->FText[0]->UserMessages()->Add(
            QStringLiteral("Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same."),
            uAsyWeight::err_Mid);
}

// Returned as the base type, so the caller needs no knowledge of the concrete collection.
TAsyCollection* MakeDaneIdentyfikacyjneCol(TSysNode* pRoot) {
    return NewAsyNode<TAsyDaneIdentyfikacyjneCol>(pRoot);
}
