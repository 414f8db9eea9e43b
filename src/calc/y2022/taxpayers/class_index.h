#pragma once
// The boxes of one form by class name, each found once per shape of the form: the aggregate reads many boxes
// of each information form by class dozens of times per calculation.

#include <memory>
#include <unordered_map>
#include <utility>

class TFormNode;

namespace Ex2022::uPodatnicy {

class TIndeksKlas {
public:
    explicit TIndeksKlas(TFormNode* pForm);
    // The index of the form, built once per shape of the form and shared until that shape changes.
    static std::shared_ptr<const TIndeksKlas> Dla(TFormNode* pForm);
    // The first descendant of the class (depth first, in child order), inside the first section of the
    // section class when one is given (a section is a child of the form); nullptr when there is none.
    // The names are literals of the callers' tables: each pair is looked up by text once, then by address.
    TFormNode* Wezel(const char* pSekcja, const char* pPole) const;
    TFormNode* Forma() const { return FForma; }

private:
    TFormNode* WezelWgNazwy(const char* pSekcja, const char* pPole) const;
    struct TParaHash {
        size_t operator()(const std::pair<const char*, const char*>& p) const {
            return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
        }
    };
    TFormNode* FForma;
    // The first section of each class among the form's children, by the address of the class name's text.
    mutable std::unordered_map<const char*, TFormNode*> FSekcje;
    mutable std::unordered_map<std::pair<const char*, const char*>, TFormNode*, TParaHash> FWgAdresu;
};

} // namespace Ex2022::uPodatnicy
