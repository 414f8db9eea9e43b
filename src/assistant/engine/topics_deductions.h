/*
 * Declares the abstract interfaces of deduction topics, with no logic of their own. A caller gets
 * an item from a collection's Add and works on the fields its getters return. Topics that belong
 * to one person take that person in Add and report it through GetKogo; donations and the child
 * relief cover both spouses in one item, so their Add takes no person. Larger topics nest further
 * interfaces, and there the path of getters, not a field, tells whose amount it is and for which
 * form of taxation.
 */
#pragma once
// The deduction topics as the assistant's callers see them: one collection interface per topic (its Add),
// the item interfaces with a getter per answer field. The classes live in src/assistant/deductions.

#include "assistant/engine/engine_nodes.h"

#include <vector>

// The same eight getters occur three times, for the scale, the lump sum and the linear tax, giving
// 24 fields for one person. A change to one group usually has to be repeated in the other two,
// since no common type ties them together.
class IUlgaAbolicyjna : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8258E834-CF1B-4C31-BDD5-ACDEFC7A2787}");
    virtual TKogoDane GetKogo() = 0;
    // Calculation by the program and entry by the user are two boolean fields, not one, so a
    // caller that switches the method has to think of both.
    virtual TIntfPtr<IAsyBoolean> GetSposobSkalaPrzezProgram() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobSkalaSamodzielnie() = 0;
    // One three-way question spread over three booleans. They allow 2 x 2 x 2 = 8 combinations, of
    // which only three are a clear answer, and the interface itself rules out none.
    virtual TIntfPtr<IAsyBoolean> GetSkalaOsiagnalTylkoDochody() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSkalaOsiagnalNIETylkoDochody() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSkalaNieOsiagnal() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaSkala() = 0;
    // A figure apart from GetKwotaSkala: this one is named as the amount before the limit, so the
    // two must not be used in place of each other.
    virtual TIntfPtr<IAsyCurrency> GetSkala_pp1UlgaArt27gPrzedLimitem() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobRyczaltPrzezProgram() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobRyczaltSamodzielnie() = 0;
    virtual TIntfPtr<IAsyBoolean> GetRyczaltOsiagnalTylkoDochody() = 0;
    virtual TIntfPtr<IAsyBoolean> GetRyczaltOsiagnalNIETylkoDochody() = 0;
    virtual TIntfPtr<IAsyBoolean> GetRyczaltNieOsiagnal() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gRyczalt() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaRyczalt() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt_pp1UlgaArt27gPrzedLimitem() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobLiniowkaPrzezProgram() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobLiniowkaSamodzielnie() = 0;
    virtual TIntfPtr<IAsyBoolean> GetLiniowkaOsiagnalTylkoDochody() = 0;
    virtual TIntfPtr<IAsyBoolean> GetLiniowkaOsiagnalNIETylkoDochody() = 0;
    virtual TIntfPtr<IAsyBoolean> GetLiniowkaNieOsiagnal() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkladkSpolecznDotUlgArt27gLiniowka() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaLiniowka() = 0;
    virtual TIntfPtr<IAsyCurrency> GetLiniowka_pp1UlgaArt27gPrzedLimitem() = 0;

protected:
    ~IUlgaAbolicyjna() = default;
};

class IUlgaAbolicyjnaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9CA4F6DB-34A9-44D5-A790-A858B2289858}");
    // For a couple, Add is called once with kdPod and once with kdMal, and each returned item then
    // speaks for its person through GetKogo.
    virtual TIntfPtr<IUlgaAbolicyjna> Add(TKogoDane Kogo) = 0;

protected:
    ~IUlgaAbolicyjnaCol() = default;
};

class IInneOdliczeniaOdDochodu : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{445ED50C-AA8A-4976-981B-AF53D4AD03C9}");
    virtual TKogoDane GetKogo() = 0;
    // Each amount is paired with a description for the same form of taxation. The two are separate
    // fields, so filling or clearing one leaves the other for the caller to deal with.
    virtual TIntfPtr<IAsyCurrency> GetKwotaSkala() = 0;
    virtual TIntfPtr<IAsyText> GetOpisSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaRyczalt() = 0;
    virtual TIntfPtr<IAsyText> GetOpisRyczalt() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaLiniowka() = 0;
    virtual TIntfPtr<IAsyText> GetOpisLiniowka() = 0;
    // The EToll amounts have no description getter, unlike the amounts above, so a loop over
    // amount and text pairs has to leave them out.
    virtual TIntfPtr<IAsyCurrency> GetSkalaEToll() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczaltEToll() = 0;
    virtual TIntfPtr<IAsyCurrency> GetLiniowkaEToll() = 0;

protected:
    ~IInneOdliczeniaOdDochodu() = default;
};

class IInneOdliczeniaOdDochoduCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{ED843002-2FF4-49A5-8ED7-5DD865376C23}");
    virtual TIntfPtr<IInneOdliczeniaOdDochodu> Add(TKogoDane Kogo) = 0;

protected:
    ~IInneOdliczeniaOdDochoduCol() = default;
};

// Repeats the person, amount and description getters of the deductions from income but lacks the
// EToll amounts. The two types are unrelated, so an item of one cannot be passed as the other,
// which keeps deductions from income and from tax apart at compile time.
class IInneOdliczeniaOdPodatku : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7364D72F-CC47-464E-BB93-9C3B54005F6E}");
    virtual TKogoDane GetKogo() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaSkala() = 0;
    virtual TIntfPtr<IAsyText> GetOpisSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaRyczalt() = 0;
    virtual TIntfPtr<IAsyText> GetOpisRyczalt() = 0;
    virtual TIntfPtr<IAsyCurrency> GetKwotaLiniowka() = 0;
    virtual TIntfPtr<IAsyText> GetOpisLiniowka() = 0;

protected:
    ~IInneOdliczeniaOdPodatku() = default;
};

class IInneOdliczeniaOdPodatkuCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{4F395BC6-20AF-455B-B272-0CCF4BB3A2C2}");
    virtual TIntfPtr<IInneOdliczeniaOdPodatku> Add(TKogoDane Kogo) = 0;

protected:
    ~IInneOdliczeniaOdPodatkuCol() = default;
};

class IZwrotNienalezniePobranychSwiadczen : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{70972778-6E9E-48AB-8C92-2C63D1088532}");
    virtual TKogoDane GetKogo() = 0;
    // There are amounts for the scale and the lump sum only. Code that runs through all three
    // forms of taxation has nothing to ask for the linear tax here.
    virtual TIntfPtr<IAsyCurrency> GetSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt() = 0;

protected:
    ~IZwrotNienalezniePobranychSwiadczen() = default;
};

class IZwrotNienalezniePobranychSwiadczenCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{4F3B90BB-BD9A-4257-8A17-AA9D4B17EA71}");
    virtual TIntfPtr<IZwrotNienalezniePobranychSwiadczen> Add(TKogoDane Kogo) = 0;

protected:
    ~IZwrotNienalezniePobranychSwiadczenCol() = default;
};

// Has the same getters as the interface before it, yet is a type of its own with its own IID, so
// the topics cannot be mixed up in a call.
class IWyszkolUczniow : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{1130ED87-FD7F-4CBC-B6F8-9E08A23041C9}");
    virtual TKogoDane GetKogo() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt() = 0;

protected:
    ~IWyszkolUczniow() = default;
};

class IWyszkolUczniowCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{2D5AAA60-D274-4996-975D-2A9056B817FD}");
    virtual TIntfPtr<IWyszkolUczniow> Add(TKogoDane Kogo) = 0;

protected:
    ~IWyszkolUczniowCol() = default;
};

// The third interface with just a person and two amounts. Shared handling of the three has to be a
// template or take the amount fields themselves, since no common base declares GetSkala.
class ISkladkiSpolGosp : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{91406791-1D85-438A-9265-643D59856191}");
    virtual TKogoDane GetKogo() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt() = 0;

protected:
    ~ISkladkiSpolGosp() = default;
};

class ISkladkiSpolGospCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{ED2B7F94-B4B0-493C-9480-387586DB424A}");
    virtual TIntfPtr<ISkladkiSpolGosp> Add(TKogoDane Kogo) = 0;

protected:
    ~ISkladkiSpolGospCol() = default;
};

class IInternet : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C8BB8C70-1495-447E-9BAD-AAF845893330}");
    virtual TKogoDane GetKogo() = 0;
    // Concerns the previous year and is a single field for the person, not one for each form of
    // taxation like the amounts that follow.
    virtual TIntfPtr<IAsyBoolean> GetKorzystalRokPoprzedni() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt() = 0;

protected:
    ~IInternet() = default;
};

class IInternetCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8A6E9141-D056-4851-91E6-64554CC2CECB}");
    virtual TIntfPtr<IInternet> Add(TKogoDane Kogo) = 0;

protected:
    ~IInternetCol() = default;
};

class ITermomodernizacja : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{420BA864-C8E1-4C27-808D-27CEBC328BDB}");
    virtual TKogoDane GetKogo() = 0;
    // Here the linear amount stands between the other two, while the topics above that have all
    // three forms list it last. All three return the same type, so code copied by position
    // compiles even when the amounts are swapped.
    virtual TIntfPtr<IAsyCurrency> GetSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetLiniowka() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt() = 0;

protected:
    ~ITermomodernizacja() = default;
};

class ITermomodernizacjaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D1728D42-1355-42D9-8676-ABE193D8220F}");
    virtual TIntfPtr<ITermomodernizacja> Add(TKogoDane Kogo) = 0;

protected:
    ~ITermomodernizacjaCol() = default;
};

class IIKZE : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{91E2D219-D8CE-4F4E-B69A-90ACE24EE9B1}");
    virtual TKogoDane GetKogo() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSkala() = 0;
    virtual TIntfPtr<IAsyCurrency> GetLiniowka() = 0;
    virtual TIntfPtr<IAsyCurrency> GetRyczalt() = 0;
    // Each of the three amounts has its own boolean beside it. They are independent fields:
    // setting the one for the scale says nothing about the linear tax or the lump sum.
    virtual TIntfPtr<IAsyBoolean> GetSkalaKwadrat() = 0;
    virtual TIntfPtr<IAsyBoolean> GetLiniowkaKwadrat() = 0;
    virtual TIntfPtr<IAsyBoolean> GetRyczaltKwadrat() = 0;

protected:
    ~IIKZE() = default;
};

class IIKZECol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{0D9C1471-360F-4C9F-B9DD-FA95CD3142B0}");
    virtual TIntfPtr<IIKZE> Add(TKogoDane Kogo) = 0;

protected:
    ~IIKZECol() = default;
};
// A block of 13 amounts that knows neither its person nor its form of taxation; both follow from
// the IDarowizna getter that returned it. Code that passes such a block on should pass that
// context along.
class IKwotyDarowizny : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{38D51326-71B5-4F77-B671-CA31DB8831AD}");
    virtual TIntfPtr<IAsyCurrency> GetKwotaDarowizny() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPozytekPublicznyKw() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaKultReligijnyKw() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaKrwiodawstwoKw() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaKsztalcenieKw() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaOdrebneUstawyKw() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaOdbudowaKw() = 0;
    // At 150 percent the amount given and the amount to deduct differ, for example 1000 given and
    // 1500 to deduct before any limit, so there are two fields. At 100 percent they are equal, and
    // a single field serves both.
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz() = 0;
    // Follows the same three-field pattern as the group above, so code that treats one group can
    // be applied to the other with the getters exchanged.
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaTabletLaptopProc150KwPrzek() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz() = 0;
    virtual TIntfPtr<IAsyCurrency> GetDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz() = 0;

protected:
    ~IKwotyDarowizny() = default;
};

class IDarowizna : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8FA7BB37-9D72-41A8-9F3D-9D63ECD05FFA}");
    virtual TIntfPtr<IAsyText> GetNazwaObdarowanego() = 0;
    virtual TIntfPtr<IAsyText> GetKrajObdarowanego() = 0;
    // Two persons times three forms of taxation give six blocks, and with 13 amounts each one
    // donation reaches 78 amount fields. The recipient's name and country are stored once for all
    // of them.
    virtual TIntfPtr<IKwotyDarowizny> GetPodatnikSkala() = 0;
    virtual TIntfPtr<IKwotyDarowizny> GetPodatnikRyczalt() = 0;
    virtual TIntfPtr<IKwotyDarowizny> GetPodatnikLiniowka() = 0;
    virtual TIntfPtr<IKwotyDarowizny> GetMalzonekSkala() = 0;
    virtual TIntfPtr<IKwotyDarowizny> GetMalzonekRyczalt() = 0;
    virtual TIntfPtr<IKwotyDarowizny> GetMalzonekLiniowka() = 0;

protected:
    ~IDarowizna() = default;
};

class IDarowiznaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{44CE1749-21A2-4773-8D42-1A0E185A94D7}");
    // Takes no person, because one donation carries the parts of both spouses. A gift made by both
    // is therefore one item, not two.
    virtual TIntfPtr<IDarowizna> Add() = 0;

protected:
    ~IDarowiznaCol() = default;
};

class IRehabilitacja : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D2FCDF37-16D7-4544-82A3-916117C30E5A}");
    // Month 1 to 12.
    virtual TIntfPtr<IAsyCurrency> GetLeki(uint8_t Miesiac) = 0;
    // Uses the same months as GetLeki, so a loop runs from 1 to 12 and not from 0. The uint8_t
    // parameter would also accept 0 or 13, so the range is the caller's duty. Spent and deductible
    // amounts are separate, which makes 24 monthly fields.
    virtual TIntfPtr<IAsyCurrency> GetLekiDoOdliczenia(uint8_t Miesiac) = 0;
    // From here on the expenses have one field each and take no month, so they are not part of a
    // monthly loop.
    virtual TIntfPtr<IAsyCurrency> GetPies() = 0;
    virtual TIntfPtr<IAsyCurrency> GetSamochod() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPrzewodnik() = 0;
    virtual TIntfPtr<IAsyCurrency> GetNielimitowane() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPieluchomajtki() = 0;
    // The flag is negative: set means that the automatic calculation is off. Code that wants to
    // know whether the program calculates has to invert it.
    virtual TIntfPtr<IAsyBoolean> GetRehabNieObliczajAutomatem() = 0;

protected:
    ~IRehabilitacja() = default;
};

class IRehabilitacjaForma : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7D77AD6D-0A94-46C2-AB22-1D28E5B1E068}");
    virtual TKogoDane GetKogo() = 0;
    // The person is held here and the expenses one level down, so the lump-sum medicines of the
    // spouse for March are reached by Add(kdMal), GetRyczalt() and GetLeki(3).
    virtual TIntfPtr<IRehabilitacja> GetSkala() = 0;
    virtual TIntfPtr<IRehabilitacja> GetRyczalt() = 0;

protected:
    ~IRehabilitacjaForma() = default;
};

class IRehabilitacjaCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7D9CBB18-6180-40A6-A907-0A35246E3826}");
    virtual TIntfPtr<IRehabilitacjaForma> Add(TKogoDane Kogo) = 0;

protected:
    ~IRehabilitacjaCol() = default;
};
// Holds what concerns one claiming person across all children; what depends on the single child is
// in the per-child interface below.
class IUlgaNaDzieciPodatnik : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C5EE6C48-1817-4411-BFDA-4F33D55932AC}");
    // The method of calculation is one choice out of three, kept as three booleans. A caller that
    // sets one has to consider the other two as well.
    virtual TIntfPtr<IAsyBoolean> GetSposobObliczaniaSamodzielnie() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobObliczaniaPrzezProgramMiesiace() = 0;
    virtual TIntfPtr<IAsyBoolean> GetSposobObliczaniaPrzezProgram() = 0;
    // A second group of three booleans, about the person's family situation. It is separate from
    // the method above, so both groups have to be read for the full picture.
    virtual TIntfPtr<IAsyBoolean> GetDochodMalzonkowWZwiazkuPrzezCalyRok() = 0;
    virtual TIntfPtr<IAsyBoolean> GetDochodOsSamotnieWychowujacejDziecko() = 0;
    virtual TIntfPtr<IAsyBoolean> GetDochodOsNiePozostajacejWZwiazku() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_SkladNaUbezpSpoleczIZdrow() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod() = 0;
    // Differs from the next getter only by the pp prefix there. Both return an amount field, so
    // taking the wrong one is not caught by the compiler.
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_PrzyslugKwRoznicy() = 0;
    virtual TIntfPtr<IAsyCurrency> GetPIT36PIT37_ppPrzyslugKwRoznicy() = 0;
    virtual TKogoDane GetKogo() = 0;

protected:
    ~IUlgaNaDzieciPodatnik() = default;
};
// Belongs to one child and one claiming person, so each child has two of these. GetKogo tells them
// apart once the object has been passed on without its child.
class IUlgaNaDzieciDzieckoPodatnikInfo : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{959BD5D4-DDCE-4ED1-A26E-75303927EBE7}");
    // The whole-year flag stands beside the monthly flags and does not replace them in the
    // interface. Code that reads only the months should also look at this field.
    virtual TIntfPtr<IAsyBoolean> GetOdliczenieCalyRok() = 0;
    // Month 1 to 12.
    virtual TIntfPtr<IAsyBoolean> GetOdliczenieMiesiac(uint8_t Miesiac) = 0;
    // Again two amount fields that differ only in the pp prefix; choose by the exact name, as
    // their types are the same.
    virtual TIntfPtr<IAsyCurrency> GetPrzyslugujacaKwota() = 0;
    virtual TIntfPtr<IAsyCurrency> GetppPrzyslugujacaKwota() = 0;
    virtual TKogoDane GetKogo() = 0;

protected:
    ~IUlgaNaDzieciDzieckoPodatnikInfo() = default;
};

class IUlgaNaDzieciDziecko : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8BEC649C-D35C-46C5-912A-CF88A11A854F}");
    virtual TIntfPtr<IAsyText> GetPesel() = 0;
    virtual TIntfPtr<IAsyText> GetImie() = 0;
    virtual TIntfPtr<IAsyText> GetNazwisko() = 0;
    virtual TIntfPtr<IAsyDate> GetDataUrodzenia() = 0;
    // The child's personal data are stored once, and the claims of the taxpayer and the spouse
    // hang below as two objects of the same type. This lets one child be shared by both without
    // being entered twice.
    virtual TIntfPtr<IUlgaNaDzieciDzieckoPodatnikInfo> GetPodatnik() = 0;
    virtual TIntfPtr<IUlgaNaDzieciDzieckoPodatnikInfo> GetMalzonek() = 0;

protected:
    ~IUlgaNaDzieciDziecko() = default;
};

class IUlgaNaDzieciDzieckoCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{70103B70-0ACA-42CF-983C-C180B1889F6B}");
    // Returns one handle, while the overload with a count returns a vector, so Add() and Add(1)
    // are not interchangeable in the caller's code. For several children the count form is the
    // better choice because of its single notification.
    virtual TIntfPtr<IUlgaNaDzieciDziecko> Add() = 0;
    // Adds that many children with one change notification for all.
    virtual std::vector<TIntfPtr<IUlgaNaDzieciDziecko>> Add(int Count) = 0;

protected:
    ~IUlgaNaDzieciDzieckoCol() = default;
};

// The top of the child relief: settings common to both spouses are here, each spouse's own answers
// one level down, and the children in a nested collection. The spouse's claim for May on a new
// child is reached by GetDzieci(), Add(), GetMalzonek() and GetOdliczenieMiesiac(5).
class IUlgaNaDzieci : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{AD893E9E-4ECF-42F8-A7BF-60E3929C99CC}");
    // This choice between program and own calculation exists once for the whole topic, in addition
    // to the method each person selects in IUlgaNaDzieciPodatnik.
    virtual TIntfPtr<IAsyBoolean> GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzeProgram() = 0;
    virtual TIntfPtr<IAsyBoolean> GetPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie() = 0;
    virtual TIntfPtr<IUlgaNaDzieciPodatnik> GetPodatnik() = 0;
    virtual TIntfPtr<IUlgaNaDzieciPodatnik> GetMalzonek() = 0;
    virtual TIntfPtr<IAsyBoolean> GetKwotaDzielonaMiedzyMalzonkow() = 0;
    // Gives the collection, not a child, so new children are added through it and not through this
    // interface.
    virtual TIntfPtr<IUlgaNaDzieciDzieckoCol> GetDzieci() = 0;

protected:
    ~IUlgaNaDzieci() = default;
};

class IUlgaNaDzieciCol : public virtual IAsyCollection {
public:
    static inline const QUuid IID = QUuid::fromString(u"{63468091-E2E1-4699-B69A-0C3CABF81A01}");
    // Needs no person, since the returned item already has a part for the taxpayer and one for the
    // spouse.
    virtual TIntfPtr<IUlgaNaDzieci> Add() = 0;

protected:
    // As with the other interfaces here, the protected destructor leaves callers no way to delete
    // the object through this type.
    ~IUlgaNaDzieciCol() = default;
};
