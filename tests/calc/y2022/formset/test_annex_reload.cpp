// Rebuilding a form's annexes from saved elements: every way an annex can be left out is reported once, on
// the form the user opens and in the set's report of the load, and an annex that fails to load does not
// stay half loaded in its list.

#include "base/exception.h"
#include "calc/y2022/formset/annex_reload.h"
#include "formset_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace annex_reload_test {

// An annex keeping its element's "opis"; an element marked "zly" fails to load.
class TZal : public TFormNode {
public:
    using TFormNode::TFormNode;
    QString Opis;
    void LoadFromNode(const pugi::xml_node& pNode, int = 0) override {
        if (pNode.attribute("zly")) throw ERycoError(QStringLiteral("zły zapis"));
        Opis = QString::fromUtf8(pNode.attribute("opis").value());
    }
};

// Takes one annex at most.
class TJednaLista : public TFormulDataList {
public:
    using TFormulDataList::TFormulDataList;
    TFormNode* AddItem() override {
        if (GetCountWithoutCalcInvok() >= 1) {
            SetLastError(2, QStringLiteral("Można dołączyć tylko jeden załącznik."));
            return nullptr;
        }
        SetLastError(0, QString());
        return TFormulDataList::AddItem(CreateObj<TZal>(this));
    }
};

// Builds its annex from the element itself: a damaged element throws after the annex joined the list.
class TListaZElementu : public TJednaLista, public IListaZElementu {
public:
    using TJednaLista::TJednaLista;
    TFormNode* DodajZElementu(pugi::xml_node_struct* pElement) override {
        TFormNode* z = AddItem();
        if (z) z->LoadFromNode(pugi::xml_node(pElement));
        return z;
    }
};

QString Opis(TFormulDataList* l, int i) {
    return static_cast<TZal*>(l->GetItem(i))->Opis;
}

pugi::xml_node Dodaj(pugi::xml_node pRoot, const char* pKlasa, const char* pOpis, const char* pKogo = "kdPod",
                     bool pZly = false) {
    pugi::xml_node el = pRoot.append_child(pKlasa);
    el.append_attribute("opis") = pOpis;
    if (pKogo) el.append_attribute("kogodata") = pKogo;
    if (pZly) el.append_attribute("zly") = "1";
    return el;
}

QList<pugi::xml_node> Elementy(const pugi::xml_node& pRoot) {
    QList<pugi::xml_node> wynik;
    for (pugi::xml_node el : pRoot.children())
        wynik.append(el);
    return wynik;
}

struct TOczekiwane {
    const char* Klasa;
    const char* Kogo;
    int Kod;
    const char* Powod;
};

void PorownajRaport(const QList<TOdrzuconyElement>& r, const std::vector<TOczekiwane>& pOczekiwane) {
    ASSERT_EQ(r.size(), static_cast<qsizetype>(pOczekiwane.size()));
    for (size_t i = 0; i < pOczekiwane.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].Klasa, QString::fromUtf8(pOczekiwane[i].Klasa));
        EXPECT_EQ(r[i].KogoData, QString::fromUtf8(pOczekiwane[i].Kogo));
        EXPECT_EQ(r[i].Kod, pOczekiwane[i].Kod);
        EXPECT_EQ(r[i].Powod, QString::fromUtf8(pOczekiwane[i].Powod));
    }
}

TEST(AnnexReload, EachRefusalKindIsReportedOnTheFormAndInTheSetsReport) {
    SetPtr set = MakeSet();
    TFormularzKogoData* form = set->AddForm(QStringLiteral("TPIT38"), kdPod);
    ASSERT_NE(form, nullptr);
    auto* a = TFormNode::CreateObj<TJednaLista>(form);
    auto* b = TFormNode::CreateObj<TListaZElementu>(form);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TPIT38");
    Dodaj(root, "TA", "A1");
    Dodaj(root, "TA", "A2", "kdMal");       // the list takes one
    Dodaj(root, "TB", "B1", "kdPod", true); // damaged
    Dodaj(root, "TB", "B2");                // finds the room the damaged one left
    Dodaj(root, "TB", "B3");                // refused by a list that builds from the element
    Dodaj(root, "TC", "C1", nullptr);       // no list for the class; no person code saved
    Dodaj(root, "TINNY", "X");              // another form's: left alone

    OdtworzZalaczniki(
        form, Elementy(root),
        {{QStringLiteral("TA"), a}, {QStringLiteral("TB"), b}, {QStringLiteral("TC"), nullptr}});

    ASSERT_EQ(a->GetCountWithoutCalcInvok(), 1);
    EXPECT_EQ(Opis(a, 0), "A1");
    ASSERT_EQ(b->GetCountWithoutCalcInvok(), 1);
    EXPECT_EQ(Opis(b, 0), "B2");
    const std::vector<TOczekiwane> oczekiwane = {
        {"TA", "kdMal", 2, "Można dołączyć tylko jeden załącznik."},
        {"TB", "kdPod", kOdrzucenieUszkodzony, "Uszkodzone dane formularza: zły zapis"},
        {"TB", "kdPod", 2, "Można dołączyć tylko jeden załącznik."},
        // Without a saved person code the refusal names the person of the form.
        {"TC", "kdPod", kOdrzucenieBrakListy, ""}};
    PorownajRaport(form->OdrzuconeZalaczniki(), oczekiwane);
    PorownajRaport(set->OdrzuconeFormularze(), oczekiwane);
}

TEST(AnnexReload, WhatANestedFormOrAnAnnexRefusesStaysWithTheFormOfTheSet) {
    SetPtr set = MakeSet(rroMalzonkowRazem);
    TFormularzKogoData* pierwszy = set->AddForm(QStringLiteral("TPIT38"), kdPod);
    TFormularzKogoData* drugi = set->AddForm(QStringLiteral("TPIT38"), kdMal);
    ASSERT_NE(pierwszy, nullptr);
    ASSERT_NE(drugi, nullptr);
    // A form nested in a list of the first, with an annex list of its own; an annex of the second holding
    // a list of its own.
    auto* zagniezdzone = TFormNode::CreateObj<TFormulDataList>(pierwszy);
    auto* wewnetrzny = TFormNode::CreateObj<t2022::TPIT38>(zagniezdzone, kdPod);
    auto* listaWewnetrznego = TFormNode::CreateObj<TJednaLista>(wewnetrzny);
    auto* zalacznik = TFormNode::CreateObj<TZal>(drugi);
    auto* listaZalacznika = TFormNode::CreateObj<TJednaLista>(zalacznik);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("x");
    const QList<TListaOdtwarzana> listy{{QStringLiteral("TA"), listaWewnetrznego}};
    OdtworzZalaczniki(wewnetrzny, {Dodaj(root, "TA", "1", nullptr), Dodaj(root, "TA", "2", nullptr)}, listy);
    OdtworzZalacznik(zalacznik, listaZalacznika, Dodaj(root, "TA", "3", "kdMal"));
    OdtworzZalacznik(zalacznik, listaZalacznika, Dodaj(root, "TA", "4", "kdMal"));

    EXPECT_TRUE(wewnetrzny->OdrzuconeZalaczniki().isEmpty());
    PorownajRaport(pierwszy->OdrzuconeZalaczniki(),
                   {{"TA", "kdPod", 2, "Można dołączyć tylko jeden załącznik."}});
    PorownajRaport(drugi->OdrzuconeZalaczniki(),
                   {{"TA", "kdMal", 2, "Można dołączyć tylko jeden załącznik."}});
    EXPECT_EQ(set->OdrzuconeFormularze().size(), 2);
}

TEST(AnnexReload, ARefusalUnderNoFormIsKeptByTheSet) {
    SetPtr set = MakeSet();
    auto* lista = TFormNode::CreateObj<TJednaLista>(set.get());
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("x");
    OdtworzZalaczniki(lista, {Dodaj(root, "TA", "1"), Dodaj(root, "TA", "2")},
                      {{QStringLiteral("TA"), lista}});
    PorownajRaport(set->OdrzuconeFormularze(), {{"TA", "kdPod", 2, "Można dołączyć tylko jeden załącznik."}});
}

// The set's report of a load: its own refusals, then what the loaded forms refused of their annexes.
TEST(AnnexReload, TheSetsReportOfALoadHoldsItsOwnRefusalsAndThoseOfItsForms) {
    SetPtr set = MakeSet();
    TFormularzKogoData* form = set->AddForm(QStringLiteral("TPIT38"), kdPod);
    ASSERT_NE(form, nullptr);
    pugi::xml_document doc;
    set->SaveToDocument(doc);
    pugi::xml_node zly = doc.document_element().append_child("TPIT38");
    zly.append_attribute("kogodata") = "kdZly";

    SetPtr kopia = MakeSet();
    kopia->LoadFromNode(doc.document_element());
    ASSERT_EQ(kopia->FormCount(), 1);
    auto* lista = TFormNode::CreateObj<TJednaLista>(kopia->FormAt(0));
    pugi::xml_node root = doc.append_child("x");
    OdtworzZalaczniki(kopia->FormAt(0), {Dodaj(root, "TA", "1"), Dodaj(root, "TA", "2")},
                      {{QStringLiteral("TA"), lista}});

    const QList<TOdrzuconyElement> r = kopia->OdrzuconeFormularze();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Klasa, "TPIT38");
    EXPECT_EQ(r[0].KogoData, "kdZly");
    EXPECT_EQ(r[0].Kod, kOdrzucenieOsoba);
    EXPECT_EQ(r[1].Klasa, "TA");
    EXPECT_EQ(r[1].Kod, 2);
}

} // namespace annex_reload_test
