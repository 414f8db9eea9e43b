#pragma once
// What the zone settlement and its two annexes share: the submitter line, the zone codes and the
// partnership boxes (NIP, share, name, zone, seat).

#include "calc/framework/identifier_checks.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_context.h"

namespace Ex2022::UPITClasses {
class TCustomDaneIdentyfikacyjneOsobyFizycznej;
}

// The 14 zones in table order: code and name.
struct TStrefaSSE {
    const char* Kod;
    const char* Nazwa;
};
const QList<TStrefaSSE>& StrefySSE();
// A typed zone code: one character gets a leading "0", then it must equal a code of the table.
bool KodStrefySSEPoprawny(const QString& pKod);
// "Surname First name, date of birth"; empty when all three are empty.
QString LiniaSkladajacegoSSE(Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane);
// "01/03": the position and the count, two digits each.
QString NumerZalacznikaSSE(int pPozycja, int pLiczba);

// The submitter line: computed from its identification child; a differing typed text is not reported.
class TSSELiniaSkladajacego : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej* Dane() const { return FDane; }

protected:
    void DoCalculate() override;
    Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej* FDane = nullptr;
};

// A partnership box that reports itself empty only while another box of its section is filled.
template <class TSekcja, class TBase> class TSSEPoleSpolki : public TBase {
public:
    using TBase::TBase;

protected:
    bool PustyWUzywanejSekcji() {
        if (!this->GetEmpty() || !this->GetIsCheckAllErrors()) return false;
        auto* s = this->template GetContextClass<TSekcja>();
        return s && !s->GetDeepEmpty();
    }
    void Brak(const char* pTekst) {
        if (PustyWUzywanejSekcji()) this->AddErr(errLow, Ex2022::Komunikat(QString::fromUtf8(pTekst)));
    }
};

template <class TSekcja> class TSSENIPSpolki : public TSSEPoleSpolki<TSekcja, TPFTekst> {
public:
    using TSSEPoleSpolki<TSekcja, TPFTekst>::TSSEPoleSpolki;
    int GetMaxLen() override { return 10; }

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!this->GetEmpty() && !CheckNIP(this->GetValue()))
            this->AddErr(errMid, Ex2022::Komunikat(QStringLiteral("Wpisano błędny NIP.")));
        this->Brak("Nie podano identyfikatora podatkowego NIP spółki.");
    }
};

template <class TSekcja> class TSSEUdzial : public TSSEPoleSpolki<TSekcja, TPFDouble> {
public:
    using TSSEPoleSpolki<TSekcja, TPFDouble>::TSSEPoleSpolki;
    QString OutputFormat() override { return QStringLiteral("0.00"); }

protected:
    void DoCheckErrors() override {
        TPFDouble::DoCheckErrors();
        if (!this->GetEmpty() && this->GetValue() < 0)
            this->AddErr(errMid,
                         Ex2022::Komunikat(QStringLiteral("Wpisany procent udziału nie może być ujemny.")));
        if (!this->GetEmpty() && this->GetValue() > 100)
            this->AddErr(errMid,
                         Ex2022::Komunikat(QStringLiteral("Wpisany procent udziału przekracza 100.")));
        this->Brak("Nie podano udziału (w %).");
    }
};

template <class TSekcja> class TSSETekstSpolki : public TSSEPoleSpolki<TSekcja, TPFTekst> {
public:
    TSSETekstSpolki(TFormNode* AParent, const QString& ACaption, const char* pBrak)
        : TSSEPoleSpolki<TSekcja, TPFTekst>(AParent, ACaption), FBrak(pBrak) {}

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        this->Brak(FBrak);
    }

private:
    const char* FBrak;
};

template <class TSekcja> class TSSEKodStrefySpolki : public TSSEPoleSpolki<TSekcja, TPFTekst> {
public:
    using TSSEPoleSpolki<TSekcja, TPFTekst>::TSSEPoleSpolki;
    int GetMaxLen() override { return 2; }

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!this->GetEmpty() && !KodStrefySSEPoprawny(this->GetValue()))
            this->AddErr(errMid, Ex2022::Komunikat(QStringLiteral(
                                     "Kod strefy niezgodny z wyborami z tablicy dopiętej do pola.")));
        this->Brak(
            "Nie podano kodu strefy, na której terenie spółka prowadzi działalność gospodarczą na podstawie "
            "zezwolenia wydanego przed dniem 01.01.2001 r.");
    }
};
