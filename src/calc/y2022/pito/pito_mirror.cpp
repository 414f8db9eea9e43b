/*
 * Copies a form set through an XML document in memory into a scope object that frees the copy, and
 * counts the copies.
 */
#include "calc/y2022/pito/pito_mirror.h"

#include "base/exception.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pito/pito_art27g.h"

#include <atomic>
#include <pugixml.hpp>

namespace pito_mirror_cpp {
std::atomic<int> gLiczbaKopii{0};
} // namespace pito_mirror_cpp

int LiczbaKopiiUlgiAbolicyjnej() {
    return pito_mirror_cpp::gLiczbaKopii;
}

TKopiaUlgiAbolicyjnej::TKopiaUlgiAbolicyjnej(TZestawFormularzy* pZrodlo) {
    pugi::xml_document doc;
    pZrodlo->SaveToDocument(doc);
    FKopia = TZestawFormularzy::Create(pZrodlo->_RodzajRozliczenia(), true, QString());
    FKopia->Mirror_UlgaAbolicyjna = true;
    ++pito_mirror_cpp::gLiczbaKopii;
    try {
        if (AwariaKopiiUlgiAbolicyjnej())
            throw ERycoError(QStringLiteral("Symulowany błąd wczytywania kopii zestawu"));
        FKopia->LoadFromNode(doc.document_element(), 0);
        // Set a second time, so the mark holds whatever the load did to it.
        FKopia->Mirror_UlgaAbolicyjna = true;
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the copy is freed here
        // before rethrowing.
        FKopia->Free();
        FKopia = nullptr;
        throw;
    }
}

TKopiaUlgiAbolicyjnej::~TKopiaUlgiAbolicyjnej() {
    if (FKopia) FKopia->Free();
}
