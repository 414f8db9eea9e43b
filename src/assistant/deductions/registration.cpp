/*
 * Connects each deduction topic row with the function that creates its collection, so the
 * assistant can build a topic from its row alone.
 */
#include "assistant/deductions/child_relief.h"
#include "assistant/deductions/deduction_topics.h"

namespace registration_cpp {
// Gives all collection classes a creator of one and the same signature, whose address can be
// handed over. The class must convert to TAsyCollection.
template <class T> TAsyCollection* Utworz(TSysNode* pRoot) {
    return NewAsyNode<T>(pRoot);
}
} // namespace registration_cpp

void RejestrujTematyOdliczen() {
    using namespace registration_cpp;
    using R = TAsyTopicRow;
    // Only the creator's address is passed here; no collection is built until it is called.
    SetAsystentTopicMaker(R::UlgaNaDzieci, &Utworz<TUlgaNaDzieciCol>);
    SetAsystentTopicMaker(R::Darowizny, &Utworz<TDarowiznaCol>);
    SetAsystentTopicMaker(R::Rehabilitacja, &Utworz<TRehabilitacjaCol>);
    SetAsystentTopicMaker(R::Internet, &Utworz<TInternetCol>);
    SetAsystentTopicMaker(R::Termomodernizacja, &Utworz<TTermomodernizacjaCol>);
    SetAsystentTopicMaker(R::IKZE, &Utworz<TIKZECol>);
    SetAsystentTopicMaker(R::WyszkolUczniow, &Utworz<TWyszkolUczniowCol>);
    SetAsystentTopicMaker(R::SkladkiSpolGosp, &Utworz<TSkladkiSpolGospCol>);
    SetAsystentTopicMaker(R::UlgaAbolicyjna, &Utworz<TUlgaAbolicyjnaCol>);
    SetAsystentTopicMaker(R::InneOdliczeniaOdDochodu, &Utworz<TInneOdliczeniaOdDochoduCol>);
    SetAsystentTopicMaker(R::InneOdliczeniaOdPodatku, &Utworz<TInneOdliczeniaOdPodatkuCol>);
    SetAsystentTopicMaker(R::ZwrotNienalezniePobranychSwiadczen,
                          &Utworz<TZwrotNienalezniePobranychSwiadczenCol>);
}
