#pragma once
// An in-memory copy of a whole form set for the abolition relief: the set is saved into a document in
// memory (never a file: it holds identifiers and names), loaded into a new set of the same settlement kind
// with its own settings and marked Mirror_UlgaAbolicyjna, and freed when the scope ends, on every path.

class TZestawFormularzy;

class TKopiaUlgiAbolicyjnej {
public:
    // Throws when the copy cannot be built (then nothing is left behind).
    explicit TKopiaUlgiAbolicyjnej(TZestawFormularzy* pZrodlo);
    ~TKopiaUlgiAbolicyjnej();
    TKopiaUlgiAbolicyjnej(const TKopiaUlgiAbolicyjnej&) = delete;
    TKopiaUlgiAbolicyjnej& operator=(const TKopiaUlgiAbolicyjnej&) = delete;
    TZestawFormularzy* Zestaw() const { return FKopia; }

private:
    TZestawFormularzy* FKopia = nullptr;
};

// Copies built since start-up (the benchmark and tests read it to tell whether an edit built one).
int LiczbaKopiiUlgiAbolicyjnej();
