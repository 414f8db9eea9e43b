/*
 * Gives a form block boxes that recognise the kind of tax identifier typed and take part in
 * sharing personal data. TDaneIdentOsFiz groups the marks, identifier, names and birth date under
 * one calculation and one error check. The identifier, name and birth-date boxes each supply a
 * type key through SynchroTypes and a context through GetContextData, next to their own
 * ReckonSynchronized and SetValue. The identifier box also keeps state: the recognised kind and
 * the two flags saying which kinds it may hold.
 */
#pragma once
// The newer identification block of a natural person used by the information forms and several
// annexes: one identifier box that recognises its kind, the two strike-outs, names and date of birth,
// and the tax-year box of an information form.

#include "calc/y2022/formset/place_boxes.h"

namespace Ex2022::UPITClassesNew {

// riUndefined is zero, and a box holds it from construction until another kind is stored.
enum TRodzajIdentyfikatora : uint8_t { riUndefined, riPesel, riNip };

class TIdPESELLubNIPCustom : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    bool NIPEnabled() const { return FNIPEnabled; }
    bool PESELEnabled() const { return FPESELEnabled; }
    // The setters write the field and nothing else, so the call itself announces no change. Both
    // flags start true here, while the identifier group of UPITClasses starts with both false.
    void SetNIPEnabled(bool v) { FNIPEnabled = v; }
    void SetPESELEnabled(bool v) { FPESELEnabled = v; }
    TRodzajIdentyfikatora RodzajIdentyfikatora() const { return FRodzajIdentyfikatora; }
    // The kind by the text's shape alone.
    static TRodzajIdentyfikatora RozpoznajRodzaj(const QString& pText);
    void DoCalculate() override;

protected:
    bool FNIPEnabled = true;
    bool FPESELEnabled = true;
    TRodzajIdentyfikatora FRodzajIdentyfikatora = riUndefined;
};

class TIdPESELLubNIP : public TIdPESELLubNIPCustom {
public:
    using TIdPESELLubNIPCustom::TIdPESELLubNIPCustom;
    void AfterConstruction() override;
    QString SynchroTypes() override { return UPITClasses::kTypNrIdent; }
    void ReckonSynchronized() override;
    QString GetContextData() override;
    void SetValue(const QString& v) override;
    void DoCheckErrors() override;
};

// Calculation, context and synchronisation come from TPFLogiczne unchanged, whereas the same-named
// marks of UPITClasses override all three.
class TSkreslenieNIP : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TSkresleniePESEL : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TNazwisko : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override { return UPITClasses::kTypNazwisko; }
    void ReckonSynchronized() override;
    QString GetContextData() override;
    void SetValue(const QString& v) override;
};
class TImie : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    QString SynchroTypes() override { return UPITClasses::kTypPierwszeImie; }
    void ReckonSynchronized() override;
    QString GetContextData() override;
    void SetValue(const QString& v) override;
};
class TDataUrodzenia : public TPFData {
public:
    using TPFData::TPFData;
    QString SynchroTypes() override { return UPITClasses::kTypDataUrodzenia; }
    void ReckonSynchronized() override;
    QString GetContextData() override;
    void SetValue(double v) override;
};

class TNrDokumentu : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TNazwaOpisPlatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
// The base has the same name, so it must stay qualified: unqualified, the name would mean this
// class itself.
class TUrzadSkarbowy : public UPITClasses::TUrzadSkarbowy {
public:
    using UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
};

class TDaneIdentOsFiz : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Static and typed on the base classes, so another block can pass its own marks and a box
    // derived straight from TIdPESELLubNIPCustom.
    static void DaneIdentyfikatorPodatkowy_Skreslenia(TPFLogiczne* pNIP, TPFLogiczne* pPESEL,
                                                      TIdPESELLubNIPCustom* pId);
    static void DaneIdentyfikatorPodatkowy_komunikaty(TPFLogiczne* pNIP, TPFLogiczne* pPESEL,
                                                      TIdPESELLubNIPCustom* pId);
    static void DaneIdentyfikatorPodatkowy_komunikat(TIdPESELLubNIPCustom* pId);
    void DoCalculate() override;
    void DoCheckErrors() override;

    TSkreslenieNIP* SkreslenieNIP = nullptr;
    TSkresleniePESEL* SkresleniePESEL = nullptr;
    TIdPESELLubNIP* IdPESELLubNIP = nullptr;
    TNazwisko* Nazwisko = nullptr;
    TImie* Imie = nullptr;
    TDataUrodzenia* DataUrodzenia = nullptr;

protected:
    void InitializeChilds() override;
};

class TRokPodatkowy : public UPITClasses::TRok {
public:
    using UPITClasses::TRok::TRok;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

} // namespace Ex2022::UPITClassesNew
