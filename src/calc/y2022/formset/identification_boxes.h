#pragma once
// The identification and address-part boxes that every form of a person repeats. The four
// identification boxes use the engine's synchronisation (switched per form in their calculation); the
// address parts never do: the address synchroniser keeps them equal. While a settlement is loaded every
// one of them also hands its value to the person record.

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::UPITClasses {

// Synchronisation types.
inline const QString kTypNrIdent = QStringLiteral("{9469CAA6-D5A4-4EC5-832E-855B63F2D0CE}");
inline const QString kTypPierwszeImie = QStringLiteral("{3A7141AC-7675-434A-B02A-EC5D7AEBC60C}");
inline const QString kTypNazwisko = QStringLiteral("{7BB816B3-1D2C-4AD2-9CE2-15B79C4213ED}");
inline const QString kTypDataUrodzenia = QStringLiteral("{5B53E886-61D7-4BAA-886A-196FE08CF2B0}");
inline const QString kTypKraj = QStringLiteral("{98E123B5-BBBB-4812-B230-A115CDC4965A}");
inline const QString kTypWojewodztwo = QStringLiteral("{51334286-E585-4BAC-9BD0-759E8D10861F}");
inline const QString kTypPowiat = QStringLiteral("{CFD2E41A-0D9E-46C6-BD63-502BDB428FBA}");
inline const QString kTypGmina = QStringLiteral("{D9BE93AD-C1F0-4C73-81A6-7760B1F73E1E}");
inline const QString kTypUlica = QStringLiteral("{0894A53D-1F0F-40A1-8550-6E510061BFD7}");
inline const QString kTypNrDomu = QStringLiteral("{5A026AF0-9F8D-4A5E-8CD6-19B98A47EA6A}");
inline const QString kTypNrLokalu = QStringLiteral("{561288F0-79E2-4672-AC68-3120C0CEDDF5}");
inline const QString kTypMiejscowosc = QStringLiteral("{B26A2B27-BE7F-4E78-9A0C-B2F554968A9C}");
inline const QString kTypKodPocztowy = QStringLiteral("{A8B2112B-40CC-49BA-8CAC-25D271CBF24D}");
inline const QString kTypPoczta = QStringLiteral("{B8BA2493-BF8F-498C-833E-E67A8108AECC}");
inline const QString kTypUrzadSkarbowy = QStringLiteral("{6163B8DE-9B33-4EB4-A01A-8DB7D4F1961A}");
inline const QString kTypPodatnBezMalzonk = QStringLiteral("{B5765077-1B57-4E82-B603-C6FB15ED43D7}");
inline const QString kTypAdresMalzonkaTakiSam = QStringLiteral("{5ED71028-EAC7-4B12-9989-9366DB2DA956}");

// The ten address-part types in the order Kraj ... Poczta.
const QStringList& TypyCzesciAdresu();

// Writes a loaded value into the same-typed box of the person's record (a box without a person passes
// nothing).
void KopiujDoRekordu(TPoleFormularza* pBox, const QString& pTyp, const QVariant& pValue);
// A locked box held out of step with its like boxes, once a file is read: the record it passed its value to
// takes theirs, as it followed them at the edit.
void RekordZaPodobnymi(TPoleFormularza* pBox);

// --- identification boxes ---

class TNumerIdentyfikacyjny : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    QString SynchroTypes() override { return kTypNrIdent; }
    QString GetContextData() override;
    void SetValue(const QString& v) override;
    void ReckonSynchronized() override;
    void DoCalculate() override;
};

class TPierwszeImie : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    QString SynchroTypes() override { return kTypPierwszeImie; }
    QString GetContextData() override;
    void SetValue(const QString& v) override;
    void ReckonSynchronized() override;
    void DoCalculate() override;
};

class TNazwisko : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    QString SynchroTypes() override { return kTypNazwisko; }
    QString GetContextData() override;
    void SetValue(const QString& v) override;
    void ReckonSynchronized() override;
    void DoCalculate() override;
};

class TDataUrodzenia : public TPFData {
public:
    using TPFData::TPFData;
    QString SynchroTypes() override { return kTypDataUrodzenia; }
    QString GetContextData() override;
    void SetValue(double v) override;
    void ReckonSynchronized() override;
    void DoCalculate() override;
};

// --- address parts ---

// The common behaviour of the address parts: engine synchronisation always off, membership in the
// address synchroniser's set by form, the loading copy.
class TCzescAdresu : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    QString GetContextData() override;
    void SetValue(const QString& v) override;
    void DoCalculate() override;
    bool Synchronizowane() override;

protected:
    enum class TRodzajCzesci { Obszar, Adres, Poczta };
    virtual TRodzajCzesci RodzajCzesci() = 0;
};

class TWojewodztwo : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypWojewodztwo; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Obszar; }
};
class TPowiat : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypPowiat; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Obszar; }
};
class TGmina : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypGmina; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Obszar; }
};
class TUlica : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypUlica; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Adres; }
};
class TNrDomu : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypNrDomu; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Adres; }
};
class TNrLokalu : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypNrLokalu; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Adres; }
};
class TKodPocztowy : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypKodPocztowy; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Adres; }
};
class TPoczta : public TCzescAdresu {
public:
    using TCzescAdresu::TCzescAdresu;
    QString SynchroTypes() override { return kTypPoczta; }

protected:
    TRodzajCzesci RodzajCzesci() override { return TRodzajCzesci::Poczta; }
};

} // namespace Ex2022::UPITClasses
