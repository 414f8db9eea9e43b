#include "calc/y2022/taxpayers/split_groups.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::uPodatnicy {

namespace split_groups_cpp {

class TRazemKwOdliczenOdDochPrzychPITWejsc : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TRazemKwSkladekZUSPITWejsc : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwSkladekZUSPITWejscZTegoOdliczNaPIT28 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TRazemKwSkladekZdrowotnychPITWejsc : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};
class TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPodzialKwSkladekZUSPITWejscObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPodzialKwSkladekZdrowotnychPITWejscObliczAuto : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// A trade-union-fee share with its carry-over mark for PIT/O no. 1 of the share's return.
class TPodzialSkladekCzlonkowskich : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    TPFLogiczne* CzyPrzenosic = nullptr;

protected:
    void InitializeChilds() override {
        TPFKwotowe::InitializeChilds();
        CzyPrzenosic = CreateObj<TPFLogiczne>(this);
    }
};
class TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37 : public TPodzialSkladekCzlonkowskich {
public:
    using TPodzialSkladekCzlonkowskich::TPodzialSkladekCzlonkowskich;
};
class TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28 : public TPodzialSkladekCzlonkowskich {
public:
    using TPodzialSkladekCzlonkowskich::TPodzialSkladekCzlonkowskich;
};

} // namespace split_groups_cpp

using namespace split_groups_cpp;

void TPodzialOdliczOdDochPrzychRazemPITWejsc::InitializeChilds() {
    TFormNode::InitializeChilds();
    RazemKwOdliczenOdDochPrzychPITWejsc = CreateObj<TRazemKwOdliczenOdDochPrzychPITWejsc>(
        this, QStringLiteral("Łączna kwota odliczeń od dochodu / przychodu  do odliczenia (wykazanych na form. "
                             "wejściowych np. PIT-40A)"));
    KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 = CreateObj<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37>(
        this, QStringLiteral("z tego kwota odliczana: od dochodu na PIT/O dołączonym do PIT-36 / PIT-37"));
    KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 = CreateObj<TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28>(
        this, QStringLiteral("z tego kwota odliczana: od przychodu na PIT/O dołączonym do PIT-28"));
    PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto = CreateObj<TPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto>(
        this, QStringLiteral("Łączną kwotę odliczeń podziel na kwoty \"z tego\" automatycznie"));
    RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc = CreateObj<TRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc>(
        this, QStringLiteral("Łączna kwota składek członkowskich na rzecz związków zawodowych (wykazanych na "
                             "PIT-ach od płatnika np. PIT-11)"));
    KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37 =
        CreateObj<TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37>(
            this, QStringLiteral("z tego kwota odliczana:\r\nod dochodu na PIT/O dołączonym do PIT-36 / PIT-37"));
    KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28 =
        CreateObj<TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28>(
            this, QStringLiteral("z tego kwota odliczana:\r\nod przychodu na PIT/O dołączonym do PIT-28"));
}

void TPodzialSkladekZUSRazemPITWejsc::InitializeChilds() {
    TFormNode::InitializeChilds();
    RazemKwSkladekZUSPITWejsc = CreateObj<TRazemKwSkladekZUSPITWejsc>(
        this, QStringLiteral("Łączna kwota składek na ubezpieczenie społeczne do odliczenia (wykazanych na PIT-ach "
                             "od płatnika np. PIT-11)"));
    KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 = CreateObj<TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>(
        this, QStringLiteral("z tego kwota składki na ubezpieczenie społeczne odliczana: od dochodu na PIT-36 / PIT-37"));
    KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = CreateObj<TKwSkladekZUSPITWejscZTegoOdliczNaPIT28>(
        this, QStringLiteral("z tego kwota składki na ubezpieczenie społeczne odliczana: od przychodu na PIT-28"));
    PodzialKwSkladekZUSPITWejscObliczAuto = CreateObj<TPodzialKwSkladekZUSPITWejscObliczAuto>(
        this, QStringLiteral("Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie"));
}

void TPodzialSkladekZdrowotnychRazemPITWejsc::InitializeChilds() {
    TFormNode::InitializeChilds();
    RazemKwSkladekZdrowotnychPITWejsc = CreateObj<TRazemKwSkladekZdrowotnychPITWejsc>(
        this, QStringLiteral("Łączna kwota składek na ubezpieczenie zdrowotne do odliczenia (wykazanych na PIT-ach "
                             "od płatnika np. PIT-11, PIT-40A/11A)"));
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 = CreateObj<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37>(
        this, QStringLiteral("z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36 / PIT-37"));
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L = CreateObj<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L>(
        this, QStringLiteral("z tego kwota składki na ubezpieczenie zdrowotne odliczana: od podatku na PIT-36L"));
    KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 = CreateObj<TKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28>(
        this, QStringLiteral("z tego kwota składki na ubezpieczenie zdrowotne odliczana: od ryczałtu na PIT-28"));
    PodzialKwSkladekZdrowotnychPITWejscObliczAuto = CreateObj<TPodzialKwSkladekZdrowotnychPITWejscObliczAuto>(
        this, QStringLiteral("Łączną kwotę składek podziel na kwoty \"z tego\" automatycznie"));
}

} // namespace Ex2022::uPodatnicy
