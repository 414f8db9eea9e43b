#pragma once
// Rebuilding what a statement's own saved element holds (annexes and nested forms) through the adders
// of its lists, in document order; what a list refuses is reported in the form set's refused list.

#include <QList>
#include <QString>

class TFormNode;
class TFormulDataList;
class TFormularzKogoData;
namespace pugi {
struct xml_node_struct;
}

// A list of nested forms: the form is built from its element, so it loads its boxes and rebuilds its own
// lists while it is constructed. nullptr, with the list's error, when the list refuses it.
class IListaZElementu {
public:
    virtual ~IListaZElementu() = default;
    virtual TFormNode* DodajZElementu(pugi::xml_node_struct* pElement) = 0;
};

struct TListaOdtwarzana {
    QString Klasa; // the element name the list takes
    TFormulDataList* Lista = nullptr;
};

// Elements of other forms and annexes (they carry a person code) are not entered: what they hold is
// theirs. The nested element's person is not read; the list gives its owner's.
void OdtworzElementyFormularza(TFormularzKogoData* pForm, const QList<TListaOdtwarzana>& pListy);
