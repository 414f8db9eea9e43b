#pragma once
// What the calculation tests share: the money, message and recalculation helpers, a fixture that owns the
// form sets a test makes, and one registration of every class of the year's forms.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/y2022/formset/form_set.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

// An amount in grosze.
inline Currency Gr(int64_t pGrosze) {
    return Currency::FromRaw(pGrosze * 100);
}

// Registers every form and box class of the year's form libraries.
void RejestrujKlasyRokuDoTestow();

// The registries of form classes and of the set's own nodes as they were when the scope began, given
// back when it ends: a suite registers what it needs (the whole year, a narrower world, doubles under
// real class names) without changing what the next suite of the same process finds.
class TRejestrSuity {
public:
    TRejestrSuity();
    ~TRejestrSuity();
    TRejestrSuity(const TRejestrSuity&) = delete;
    TRejestrSuity& operator=(const TRejestrSuity&) = delete;

private:
    struct TStan;
    std::unique_ptr<TStan> FStan;
};

// For a suite's SetUpTestSuite and TearDownTestSuite: the registries kept and every class of the year
// registered (or only kept, for a suite that registers a narrower world of its own); then given back.
void RejestrujRokDlaSuity();
void ZachowajRejestrSuity();
void OddajRejestrSuity();

// Helpers of the annex and statement suites, in a namespace of their own: other suites have helpers of the
// same names that mean something else.
namespace kit {
// An amount box read and typed with -1 standing for an empty box, as the tables of cases write it.
double Odczyt(TPFKwotowe* p);
void Wpisz(TPFKwotowe* p, double v);
// The same in grosze.
void WpiszGr(TPFKwotowe* p, int64_t pGrosze);
// An amount the user typed over what the box calculates: the box keeps it through recalculations.
void WpiszRecznie(TPFKwotowe* p, Currency v);
void WpiszRecznie(TPFKwotowe* p, double pZl);
// The texts of the node's findings joined by '|'.
QString Bledy(TFormNode* n);
bool Zawiera(TFormNode* n, const QString& t);
// How many of the node's findings have the weight.
int Ile(TFormNode* n, TErrorWeight w);
// The text the box gives when its value differs from the calculated one, empty when none.
QString Niezgodna(TPoleFormularza* p);
// The set saved as one line of XML.
std::string Xml(TZestawFormularzy* z);
} // namespace kit

// A new form of the named class for the person; a set that refuses it fails the test with its message.
template <class T = TFormularzKogoData>
T* Dodaj(TZestawFormularzy* pZestaw, const QString& pKlasa, TKogoDane pKogo = kdPod) {
    auto* f = dynamic_cast<T*>(pZestaw->AddForm(pKlasa, pKogo));
    EXPECT_NE(f, nullptr) << pZestaw->LastErrorMessage().toStdString();
    return f;
}

// A test's form sets, freed when the test ends.
class TZestawyFixture : public ::testing::Test {
protected:
    void TearDown() override;
    // A new set; with FSprawdzWszystko its settings check every error (suites whose findings need all
    // checks).
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj = rroPodatnika);
    // The set saved into pDoc and loaded into a new set of its kind, recalculated with check-all off.
    TZestawFormularzy* Kopia(TZestawFormularzy* z, pugi::xml_document& pDoc);

    std::vector<TZestawFormularzy*> FZestawy;
    bool FSprawdzWszystko = false;
};
