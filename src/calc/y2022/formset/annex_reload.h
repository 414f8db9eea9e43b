#pragma once
// Rebuilding a form's annexes from its saved element, the same way for every form: each element goes to
// the list that takes its class, the list adds the annex by its own rules, and the annex loads itself from
// the element. What cannot be rebuilt is reported through ZglosOdrzucenie, never dropped in silence.
//
// There is one report of a load: the form in the set keeps what it and everything under it refused
// (TFormularzKogoData::OdrzuconeZalaczniki), and the set answers its own refusals with those of its forms
// (TZestawFormularzy::OdrzuconeFormularze).

#include <QList>
#include <QString>
#include <pugixml.hpp>

class TFormNode;
class TFormulDataList;
class TFormularzKogoData;

// Codes of a refusal besides the list's own error.
constexpr int kOdrzucenieBrakListy = 4;  // no list (or form class) takes the element
constexpr int kOdrzucenieOsoba = 5;      // person code missing or of no person of the return
constexpr int kOdrzucenieUszkodzony = 6; // the element failed to load

// A form, annex or nested form a load could not rebuild.
struct TOdrzuconyElement {
    QString Klasa;
    QString KogoData; // the person code as read from the element, else the person of its owner
    int Kod = 0;      // the list's (or the set's) error or one of the codes above
    QString Powod;
};

// Reports a refusal met under pGdzie: it is kept on the outermost form above pGdzie (pGdzie included), or
// on the set when pGdzie is under no form.
void ZglosOdrzucenie(TFormNode* pGdzie, const TOdrzuconyElement& pOdrzucony);

// A list of nested forms built from their element: the form loads its boxes and rebuilds its own lists
// while it is constructed. nullptr, with the list's error, when the list refuses it.
class IListaZElementu {
public:
    virtual ~IListaZElementu() = default;
    virtual TFormNode* DodajZElementu(pugi::xml_node_struct* pElement) = 0;
};

struct TListaOdtwarzana {
    QString Klasa; // the element name the list takes
    TFormulDataList* Lista = nullptr;
};

// One annex from its element through the list of pGdzie (nullptr: the form has no such list). A refusal
// or a damaged element is reported and loses that annex only, with nothing half loaded left in the list.
// Answers the annex, or nullptr.
TFormNode* OdtworzZalacznik(TFormNode* pGdzie, TFormulDataList* pLista, const pugi::xml_node& pElement);
// Each element whose class one of the lists takes, in order; other elements are left alone.
void OdtworzZalaczniki(TFormNode* pGdzie, const QList<pugi::xml_node>& pElementy,
                       const QList<TListaOdtwarzana>& pListy);
// As above over the form's own annex elements (ZbierzWezlyZalacznikow of its saved element).
void OdtworzZalaczniki(TFormularzKogoData* pForm, const QList<TListaOdtwarzana>& pListy);
