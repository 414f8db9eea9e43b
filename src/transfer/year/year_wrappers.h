/*
 * Declares the classes that give a client access to the forms and annexes of the 2022 settlement,
 * and the interfaces under which they are handed out. Constructors of owning wrappers describe
 * their annexes as TAnnexList entries; a typed getter then goes through AnnexAs to GetAnnex, which
 * finds or grows the list of that kind and gives back a wrapper. A second way in is GetPIT, which
 * takes the kind at run time and asks the RoutesWithKogo and RoutesWithoutKogo methods what it may
 * hand out. Hooks around adding and removing let a return keep its linked annexes in step.
 * QueryInterface climbs the class chain, each TYearWrapper level answering for its own interface
 * first.
 */
#pragma once
// The year's per-form data-transfer wrappers: one wrapper per form and annex of a 2022 settlement, bound to
// its model form. A return's wrapper owns the wrappers of its annexes: its getters make the annex in the
// model and its wrapper together, hand them out by kind and index, count them and remove them again.
//
// Lifetime: the set and every owning wrapper hold one counted reference on each wrapper they list, so a
// client releasing its references never takes a form out of the settlement. Forms and annexes leave only by
// explicit removal (the set's RemoveForm and friends); a removed wrapper that a client still holds is
// detached: no parent, and its model is gone or no longer reached.

#include "calc/framework/calc_types.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/year_forms.h"

#include <functional>
#include <vector>

// Used in this header just as pointers, so the forward declarations are enough and their full
// headers need not be pulled in. Code that calls into either class has to include its definition
// itself.
class TFormulDataList;
class TDataTransferSet;

// The enums here are unscoped, so their enumerators land in the surrounding namespace and must
// differ from one another across all four. The first enumerator of each has the value 0, so a
// zeroed field reads as the undecided state and not as a concrete form.
enum TDataTransfer_CzymJestem : uint8_t { jestem_niewiem, jestem_PIT36, jestem_PIT37 };
enum TDataTransferPIT28_CzymJestem : uint8_t { cjPIT28_Default, cjPIT28_PIT28, cjPIT28_PIT28S };
// One letter away from TDataTransfer_CzymJestem, and jestem_niewim is one letter away from
// jestem_niewiem. They are different types: passing a value of one where the other is expected
// does not compile without a cast, but both convert silently to int, so storing them as plain
// numbers loses that protection.
enum TDataTransfer_CzyJestem : uint8_t { jestem_niewim, jestem_USPW1, jestem_USPW2 };
// Passed next to an index whenever a US-PW is asked for. The getters need it because orders of
// both kinds are counted in one list, that of USPW1, so the kind of list alone does not tell which
// order is wanted.
enum TUSPRodzajPowiazan : uint8_t { urpUspDefault, urpUsp1, urpUsp2 };

// ---------------------------------------------------------------- interfaces

class IDataTransferForm_ : public virtual IDataTransferFormV2 {
public:
    // Every interface below declares its own IID, and each one hides the IID it inherits. The
    // declaration cannot be left out: TIntf::IID in TYearWrapper would then quietly find the base
    // interface's identifier, and the wrapper would answer the wrong question. The text must also
    // be a well-formed GUID, since QUuid::fromString gives a null identifier for anything else,
    // and two null identifiers compare equal.
    static inline const QUuid IID = QUuid::fromString(u"{0CD5E74E-74CE-4C69-A3D8-F76E27B3F53E}");
    // The result says whether the kind is known; Kind is an output that counts only when the
    // result is true. TDataTransferPITDZ, for one, returns false and leaves Kind as the caller
    // passed it, so read it after testing the result and never before.
    virtual bool IPIT(TRyco_2022& Kind) = 0;

protected:
    // Protected here and in the interfaces below, so a holder of an interface pointer cannot
    // delete the object. A client gives back its counted reference instead, and the wrapper lives
    // on while its owner's list still holds one.
    ~IDataTransferForm_() = default;
};

// The interface of forms whose annexes can be asked for by a kind chosen at run time. It is a
// virtual base both of the return interfaces that extend it and of TDataTransferPITForm, so a
// wrapper that reaches it by both ways has one copy, and the GetPIT methods of
// TDataTransferPITForm serve that copy. With plain inheritance TDataTransferPIT38 would carry two
// copies, one of them without an implementation, and could not be instantiated.
class IDataTransferPITForm : public virtual IDataTransferForm_ {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8D1C2E16-5F03-4EED-9154-9F41C1845BD8}");
    // For annex lists without a person. The last argument matters for US-PW; it is also what keeps
    // the two overloads apart, because a bool does not convert to TUSPRodzajPowiazan, so a call
    // that ends in a bool can never land here.
    virtual TIntfPtr<IDataTransferForm> GetPIT(TRyco_2022 Kind, int Index, bool CreateNew,
                                               TUSPRodzajPowiazan RodzajPowiazan) = 0;
    // For lists kept per person. The result is the general form interface, since the kind is known
    // only at run time; a client that wants the operations of one form asks the result for that
    // form's interface.
    virtual TIntfPtr<IDataTransferForm> GetPIT(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                               bool CreateNew) = 0;

protected:
    ~IDataTransferPITForm() = default;
};

// Per-form interfaces without operations of their own.
class IDataTransferPITB : public virtual IDataTransferForm {
public:
    // For an interface without operations the identifier is the whole content: it lets a client
    // ask through QueryInterface whether a wrapper is this form. The type serves AnnexAs in the
    // same way, whose dynamic_cast succeeds only on a wrapper that derives from the interface.
    static inline const QUuid IID = QUuid::fromString(u"{81AD4E25-3101-4243-9E8F-D0BC7343952D}");

protected:
    ~IDataTransferPITB() = default;
};

class IDataTransferPITD : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{6BF9EE88-283F-4462-A161-50F18FADEF62}");

protected:
    ~IDataTransferPITD() = default;
};

class IDataTransferPIT2K : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{AC76CC90-3B70-4F3D-8B21-DF88071C0461}");

protected:
    ~IDataTransferPIT2K() = default;
};

class IDataTransferPITO : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F7F3E55C-661B-4E3B-AD5F-7A6688EF3E70}");

protected:
    ~IDataTransferPITO() = default;
};

class IDataTransferPITZ : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9E02C5CF-1F2B-4F31-9326-51BC5F6B0B68}");

protected:
    ~IDataTransferPITZ() = default;
};

class IDataTransferPITZG : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{66BEAFD8-E5DE-4143-9391-D755D3FF1BC2}");

protected:
    ~IDataTransferPITZG() = default;
};

class IDataTransferPITDS : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{74882C58-EF06-4E8A-A050-F88A899C7908}");

protected:
    ~IDataTransferPITDS() = default;
};

class IDataTransferPITBR : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{89F4AB58-5267-485D-847D-C6839AE625FE}");

protected:
    ~IDataTransferPITBR() = default;
};

class IDataTransferPITM : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{1A963FCB-8682-4B7B-B982-5193289EEC60}");

protected:
    ~IDataTransferPITM() = default;
};

class IDataTransferPITMIT : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C076CA57-C7D1-49A8-8ACD-F338227F227C}");

protected:
    ~IDataTransferPITMIT() = default;
};

class IDataTransferPITNZI : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{40C82B41-E16A-4B53-9537-8C33BE018DFB}");

protected:
    ~IDataTransferPITNZI() = default;
};

class IDataTransferPITPM : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{543D3ED2-022B-478A-BAF2-00F50540388E}");

protected:
    ~IDataTransferPITPM() = default;
};

class IDataTransferPITIP : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{535FAABE-1F0D-4A5E-B175-6A46C8171BA6}");

protected:
    ~IDataTransferPITIP() = default;
};

class IDataTransferPITSE : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{B24FA0A0-0C01-4B95-B072-097932F385AF}");

protected:
    ~IDataTransferPITSE() = default;
};

class IDataTransferPITWZ : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7350B560-EECC-4EA3-AF03-2A97A60D0788}");

protected:
    ~IDataTransferPITWZ() = default;
};

class IDataTransferPITCFI : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D4E74079-5B77-44E8-87CF-EFA46F159A9A}");

protected:
    ~IDataTransferPITCFI() = default;
};

class IDataTransferPITWZR : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D7BC946A-B945-4EC4-8862-6EF23D001124}");

protected:
    ~IDataTransferPITWZR() = default;
};

class IDataTransferPIT28B : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F7421C3E-3D2C-4C47-BD0C-BA75AECECACB}");

protected:
    ~IDataTransferPIT28B() = default;
};

class IDataTransferSSERA : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C975A0F8-8FC6-4004-AA02-563CA9E631BF}");

protected:
    ~IDataTransferSSERA() = default;
};

class IDataTransferSSEA : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{25E047D7-DFD3-4A50-BDDC-396BE83CE9B8}");

protected:
    ~IDataTransferSSEA() = default;
};

class IDataTransferORDZU : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{276C1814-DAE1-47F6-955E-5ACBCED0C4DF}");

protected:
    ~IDataTransferORDZU() = default;
};

class IDataTransferUPOA : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{437F97C2-4519-4D51-86D2-846364DF9222}");

protected:
    ~IDataTransferUPOA() = default;
};
class IDataTransferNIP7IdZagr : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{2BA1A72B-07DE-4979-B954-E2EF15E7EF28}");

protected:
    ~IDataTransferNIP7IdZagr() = default;
};

class IDataTransferNIP7AdrDzial : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{E9E70C4D-4766-4EDB-ACFB-CA2CD288750A}");

protected:
    ~IDataTransferNIP7AdrDzial() = default;
};

class IDataTransferNIP7RachDzial : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{C510A0CB-3BA2-4B6E-A942-85D18061042F}");

protected:
    ~IDataTransferNIP7RachDzial() = default;
};

class IDataTransferPITOPBIS : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7E5C7FF5-E10C-4101-AD65-3706825EB67C}");

protected:
    ~IDataTransferPITOPBIS() = default;
};

class IDataTransferPITR : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{09F4FD12-5F5E-4E43-A304-CF82FE8F1D02}");

protected:
    ~IDataTransferPITR() = default;
};

class IDataTransferPIT40A11A : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{3A8F1770-EC2F-48B2-AB0B-F157701DE31A}");

protected:
    ~IDataTransferPIT40A11A() = default;
};

class IDataTransferPIT8C : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CB0998B1-D7DA-44EB-BB00-25A60B33BD35}");

protected:
    ~IDataTransferPIT8C() = default;
};

// The one annex interface with an operation of its own: the wrapper can be told which of the two
// US-PW forms it stands for. A client holding an order from the shared list reads this to tell the
// forms apart.
class IDataTransferUSPW : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{AFC40DB6-3917-42F8-9965-A8482F8B6CE1}");
    virtual TDataTransfer_CzyJestem GetCzyJestem() = 0;
    virtual void SetCzyJestem(TDataTransfer_CzyJestem Value) = 0;

protected:
    ~IDataTransferUSPW() = default;
};

// The return has no person argument in its getters: all its annexes belong to one taxpayer. That
// is the main difference from IDataTransferPITSkala, which offers many of the same annexes per
// person. Getter and count of a form work on the same list, so an index below the count names an
// annex already there.
class IDataTransferPIT36L : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D42BC106-63AC-4C47-8344-52B6176D3F16}");
    virtual int GetWariantS() = 0;
    virtual void SetWariantS(int Value) = 0;
    virtual TIntfPtr<IDataTransferPITB> GetDataTransferPITB(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITZ> GetDataTransferPITZ(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITO> GetDataTransferPITO(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITDS> GetDataTransferPITDS(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITBR> GetDataTransferPITBR(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    // The only getter here with a third argument. PIT36L passes it on to USPWAs, whereas its other
    // getters end in AnnexAs, which has no place for a kind of relation.
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual TIntfPtr<IDataTransferPITMIT> GetDataTransferPITMIT(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITNZI> GetDataTransferPITNZI(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITPM> GetDataTransferPITPM(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITIP> GetDataTransferPITIP(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITSE> GetDataTransferPITSE(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITWZ> GetDataTransferPITWZ(int Index, bool CreateNew) = 0;
    virtual int PITBCount() = 0;
    virtual int PITBRCount() = 0;
    virtual int PITZCount() = 0;
    virtual int PITZGCount() = 0;
    virtual int PITOCount() = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;
    virtual int USPWCount() = 0;
    virtual int PITMITCount() = 0;
    virtual int PITNZICount() = 0;
    virtual int PITPMCount() = 0;
    virtual int PITIPCount() = 0;
    virtual int PITSECount() = 0;
    virtual int PITWZCount() = 0;

protected:
    ~IDataTransferPIT36L() = default;
};

// The same set of operations as IDataTransferPIT39, but a separate type with its own identifier,
// so a client can tell the two returns apart by interface. A change to what both offer has to be
// made in both interfaces and in both wrapper classes.
class IDataTransferPIT38 : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{2F183345-EDF5-4653-A6E3-8FC96817099A}");
    virtual TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual int PITZGCount() = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;
    virtual int USPWCount() = 0;

protected:
    ~IDataTransferPIT38() = default;
};

class IDataTransferPIT39 : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{96983543-BE95-41F3-8E5D-419C36B0CF49}");
    virtual TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual int PITZGCount() = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;
    virtual int USPWCount() = 0;

protected:
    ~IDataTransferPIT39() = default;
};

// Serves PIT-28 and PIT-28S alike, since TDataTransferPIT28S derives from the wrapper that
// implements it. Getting this interface therefore does not prove that the return is a plain
// PIT-28; GetCzymJestem and IPIT are the calls that deal with the difference.
class IDataTransferPIT28 : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{87B1FBE5-B9F4-433E-AA2F-C33C80E72272}");
    virtual TDataTransferPIT28_CzymJestem GetCzymJestem() = 0;
    virtual void SetCzymJestem(TDataTransferPIT28_CzymJestem Value) = 0;
    virtual TIntfPtr<IDataTransferPIT28B> GetDataTransferPIT28B(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITD> GetDataTransferPITD(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT2K> GetDataTransferPIT2K(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITO> GetDataTransferPITO(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITWZR> GetDataTransferPITWZR(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual int PIT28BCount() = 0;
    virtual int PITDCount() = 0;
    virtual int PIT2KCount() = 0;
    virtual int PITOCount() = 0;
    virtual int ORDZUCount() = 0;
    virtual int PITWZRCount() = 0;
    virtual int UPOACount() = 0;
    virtual int USPWCount() = 0;

protected:
    ~IDataTransferPIT28() = default;
};

class IDataTransferPIT16A : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{9657DBAD-80A4-4142-8626-AE85D210BBE7}");
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferPIT16A() = default;
};

class IDataTransferPITCSR : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D6159F24-1861-438D-B9C6-26FE248D7E14}");
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferPITCSR() = default;
};

class IDataTransferPITRB : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CB7011B4-B4C6-4E64-AFBD-25447E1138D0}");
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferPITRB() = default;
};

// Offers getters for PIT/CFI and US-PW but counts for neither; the counts here cover ORD-ZU and
// UPO-A. Code holding the concrete wrapper can still use AnnexCount with PITCFI or USPW1, because
// that method is public in TDataTransferForm_.
class IDataTransferPITCFC : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{28DA63AB-328D-4854-855D-53DB16060467}");
    // The name lacks the PIT that the other getters carry, although it returns IDataTransferPITCFI
    // and works on the list of kind PITCFI.
    virtual TIntfPtr<IDataTransferPITCFI> GetDataTransferCFI(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferPITCFC() = default;
};

class IDataTransferZAP3 : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8070EFA4-7D7C-4EBD-BA33-3EBA4CBE6812}");
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferZAP3() = default;
};

// Extends IDataTransferForm directly, so GetPIT is not part of this interface. The wrapper class
// still inherits GetPIT from TDataTransferPITForm. The same holds for the PIT-11, PIT-DZ, NIP-7,
// DSF-1 and APA-P interfaces below.
class IDataTransferPITOP : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{FDC2DADA-1C42-4A7E-B038-7916D4972CE0}");
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferPITOP() = default;
};

// Both an annex and an owner: IDataTransferPITSkala hands it out per person, and it has two annex
// kinds of its own. A client thus goes down two levels, from the return to the SSE-R and from
// there to its SSE-R/A or SSE/A.
class IDataTransferSSER : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{D29B928A-7C45-4177-980B-52D6E823638C}");
    virtual TIntfPtr<IDataTransferSSERA> GetDataTransferSSERA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferSSEA> GetDataTransferSSEA(int Index, bool CreateNew) = 0;

protected:
    ~IDataTransferSSER() = default;
};

// Has a count for the UPO-A but no typed getter for it. The wrapper lists UPO in
// RoutesWithoutKogo, so the receipt is reached by kind through GetPIT and not from this interface.
class IDataTransferPIT11 : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{3562875B-0BA5-4F8B-AC06-042410EAB567}");
    virtual int UPOACount() = 0;
    virtual int PITRCount() = 0;
    virtual TIntfPtr<IDataTransferPITR> GetDataTransferPITR(int Index, bool CreateNew) = 0;

protected:
    ~IDataTransferPIT11() = default;
};

// Nests in itself: the getter for further PIT-DZ forms returns this same interface, so code that
// walks annexes recursively can treat each level alike. Such a walk must stop when a level has no
// annexes, or with CreateNew off, or it would go on making new levels.
class IDataTransferPITDZ : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{EFD659F7-356D-4B0E-861C-12B6AC2A63F4}");
    virtual TIntfPtr<IDataTransferPITDZ> GetDataTransferPITDZ(int Index, bool CreateNew) = 0;
    virtual int PITDZCount() = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual int ORDZUCount() = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferPITDZ() = default;
};

// The three annex getters correspond to parts of one notification, and in the wrapper each is tied
// to a kind whose name does not resemble the getter's. The pairs are visible in TDataTransferNIP7
// and must agree between getter, count and routing.
class IDataTransferNIP7 : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{E566E06B-8D39-4E8B-BCDC-432EA35FE682}");
    virtual TIntfPtr<IDataTransferNIP7IdZagr> GetDataTransferNIP7IdZagr(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferNIP7AdrDzial> GetDataTransferNIP7AdrDzial(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferNIP7RachDzial> GetDataTransferNIP7RachDzial(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int NIP7IdZagrCount() = 0;
    virtual int NIP7AdrDzialCount() = 0;
    virtual int NIP7RachDzialCount() = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferNIP7() = default;
};

class IDataTransferDSF1 : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{740D91D1-A5B1-418E-ABE8-7883A027AFED}");
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual int USPWCount() = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual int ORDZUCount() = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferDSF1() = default;
};

// Like the PIT-DZ, an APA-P can hold further forms of its own type, handed out under the same
// interface. Its annexes are removed in a special way, described at TAnnexList's KeepModel.
class IDataTransferAPAP : public virtual IDataTransferForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{F4CE51C1-3158-458C-9C7A-C52B5723B3EA}");
    virtual TIntfPtr<IDataTransferAPAP> GetDataTransferAPAP(int Index, bool CreateNew) = 0;
    virtual int APAPCount() = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual int UPOACount() = 0;

protected:
    ~IDataTransferAPAP() = default;
};

// The interface shared by PIT-36 and PIT-37; a client does not get a different one when the return
// changes from one form to the other. Annexes filed by each spouse take a TKogoDanePIT, while
// PIT/D, PIT/2K, PIT/O, ORD-ZU, UPO-A and US-PW belong to the return as a whole and take none.
// Each count follows its getter in this, so a per-person loop must use the same person for both.
class IDataTransferPITSkala : public virtual IDataTransferPITForm {
public:
    static inline const QUuid IID = QUuid::fromString(u"{ED2BB28C-252F-41E2-9403-215A04B2D74F}");
    // Named like the method of IDataTransferUSPW but of another type: here the answer is
    // TDataTransfer_CzymJestem, telling PIT-36 from PIT-37, there TDataTransfer_CzyJestem, telling
    // the two US-PW forms apart.
    virtual TDataTransfer_CzymJestem GetCzyJestem() = 0;
    virtual void SetCzyJestem(TDataTransfer_CzymJestem Value) = 0;
    virtual int GetWariantS() = 0;
    virtual void SetWariantS(int Value) = 0;
    // Index counts within the person's own list. The first PIT/B of one spouse and the first of
    // the other have the same index and differ in Kogo alone.
    virtual TIntfPtr<IDataTransferPITB> GetDataTransferPITB(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITD> GetDataTransferPITD(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPIT2K> GetDataTransferPIT2K(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITO> GetDataTransferPITO(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITZ> GetDataTransferPITZ(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITDS> GetDataTransferPITDS(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITBR> GetDataTransferPITBR(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITM> GetDataTransferPITM(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferSSER> GetDataTransferSSER(TKogoDanePIT Kogo, int Index, bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                            TUSPRodzajPowiazan RodzajPowiazan) = 0;
    virtual TIntfPtr<IDataTransferPITMIT> GetDataTransferPITMIT(TKogoDanePIT Kogo, int Index,
                                                                bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITNZI> GetDataTransferPITNZI(TKogoDanePIT Kogo, int Index,
                                                                bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITPM> GetDataTransferPITPM(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITIP> GetDataTransferPITIP(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITSE> GetDataTransferPITSE(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    virtual TIntfPtr<IDataTransferPITWZ> GetDataTransferPITWZ(TKogoDanePIT Kogo, int Index,
                                                              bool CreateNew) = 0;
    // The number for one person. The total of a joint return takes two calls, one for each spouse,
    // added up; asking for one person and using the result as the total would miss the other's
    // annexes.
    virtual int PITBCount(TKogoDanePIT Kogo) = 0;
    virtual int PITBRCount(TKogoDanePIT Kogo) = 0;
    // No person, because a return has one PIT/D list for both spouses. Inside the wrapper the call
    // still carries a person, the default kogo_podatnika of AnnexCount.
    virtual int PITDCount() = 0;
    virtual int PIT2KCount() = 0;
    virtual int PITOCount() = 0;
    virtual int PITZCount(TKogoDanePIT Kogo) = 0;
    virtual int PITZGCount(TKogoDanePIT Kogo) = 0;
    virtual int PITDSCount(TKogoDanePIT Kogo) = 0;
    virtual int PITMCount(TKogoDanePIT Kogo) = 0;
    virtual int ORDZUCount() = 0;
    virtual int UPOACount() = 0;
    virtual int SSERCount(TKogoDanePIT Kogo) = 0;
    virtual int USPWCount() = 0;
    virtual int PITMITCount(TKogoDanePIT Kogo) = 0;
    virtual int PITNZICount(TKogoDanePIT Kogo) = 0;
    virtual int PITPMCount(TKogoDanePIT Kogo) = 0;
    virtual int PITIPCount(TKogoDanePIT Kogo) = 0;
    virtual int PITSECount(TKogoDanePIT Kogo) = 0;
    virtual int PITWZCount(TKogoDanePIT Kogo) = 0;

protected:
    ~IDataTransferPITSkala() = default;
};

// ---------------------------------------------------------------- wrappers

class TDataTransferForm_;

// One annex list of an owning wrapper: its kind, where the model annexes live, how a new wrapper is made.
struct TAnnexList {
    // The key by which AnnexList, GetAnnex and AnnexCount find the entry. As AnnexList returns a
    // single entry for a kind, an owner should have at most one list of each kind. US-PW orders of
    // both forms follow this too and sit under USPW1.
    TRyco_2022 Kind = PITB;
    // When false, the list is used through kogo_podatnika alone, which is what AnnexAs passes and
    // what AnnexCount assumes by default. Note the three ways a person is written in this code:
    // TKogoDanePIT in calls from clients, an int Person as the position in Items, and TKogoDane as
    // the absolute person towards the model. Mixing up the last two is easy, since the hooks take
    // one or the other.
    bool PerPerson = false;
    // Wrappers of a list with this flag off all carry the index 0, so their own form index cannot
    // be used to find their place in the list; search Items for the pointer instead.
    bool PlaceIndex = false; // the form index of a new wrapper is its place, else 0
    // The model list for an absolute person (kdUndef for lists without person); none: annexes without model.
    std::function<TFormulDataList*(TKogoDane)> ModelList;
    // Returns a plain pointer to a freshly made wrapper, so the caller takes on its reference
    // count. The class it makes must derive from the interface that the typed getter asks for: if
    // a list of kind PITZG made some other class, the cast in AnnexAs would fail and the getter
    // would return nil even though the annex is there.
    std::function<TDataTransferForm_*(TDataTransferForm_* Owner, int Index, TFormularz* Model)> Make;
    QString Map; // the field map run on a new wrapper
    // The remover only takes the wrapper out of the list (the APA-P annex under the APA-P).
    bool KeepModel = false;
    // One vector for each of two persons. The pointers are plain, so pushing or erasing one does
    // not touch the reference count: whoever changes a vector must take or release the list's
    // reference in the same step. Copying a TAnnexList copies pointers without references, so work
    // on the entry in FAnnexes by reference.
    std::vector<TDataTransferForm_*> Items[2];
};

// The base of every wrapper of the year. All the list handling sits here, driven by the data in
// FAnnexes, so a plain annex is simply a wrapper whose list table is empty and a new owner needs
// entries and a few hooks, not list code of its own.
class TDataTransferForm_ : public TDataTransferFormV2, public virtual IDataTransferForm_ {
public:
    // Every wrapper class has a constructor with these three parameters, inherited or declared,
    // which lets each Make function build its class in the same way. A subclass that needs more
    // information has to get it afterwards, for example in AfterNewAnnex.
    TDataTransferForm_(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    ~TDataTransferForm_() override;
    // The parameter has the same name as the static IID members of the interfaces and hides them
    // inside the method. Comparisons therefore have to name the interface, as in TIntf::IID; a
    // bare IID always means the identifier asked for.
    int QueryInterface(const QUuid& IID, void** Obj) override;

    // The leading :: is needed: inside the class the bare name means this method, and returning
    // that as an int would not compile.
    int ROK_Transfer() override { return ::ROK_Transfer; }
    TFormularz* Formularz() override { return Form(); }
    // The year's form adds its counts by section; the base's form without arguments stays callable.
    using TDataTransferFormV2::AddSectionCountInfo;
    // An overload and not an override: the argument list differs from the base's. Calls through a
    // pointer to the base class therefore do not reach it.
    void AddSectionCountInfo(int SectionCount, const QString& AnalyticID);
    bool IPIT(TRyco_2022& Kind) override;
    // Sets both fields together because FPIT alone says nothing: it starts as PIT37 in every
    // wrapper, even an annex. Code that wrote FPIT without FIsPIT would leave the wrapper marked
    // as one without a kind.
    void SetPIT(TRyco_2022 Kind) {
        FPIT = Kind;
        FIsPIT = true;
    }
    QString GetShortCaption() override;
    // Takes the base class pointer, as the caller may know the child just as a general form. The
    // annex has to be looked up by pointer among the lists, both persons included, before it can
    // be removed.
    void RemoveChildForm(TDataTransferForm* Child) override;
    // Removes every annex, last first, through the owner's removers (model annexes too unless the set's
    // NoRemoveForms is on); the annex wrappers are released and detached.
    void ClearAnnexes();
    // Detaches every annex without touching the model (the set's Clear and its end).
    void DetachAnnexes();
    // Drops every item (before the field map runs again on a wrapper that changed its kind).
    void ReRegister() { ClearItems(); }

    // --- annex lists ---
    TAnnexList* AnnexList(TRyco_2022 Kind);
    // A view of the live lists, not a copy. Removing an annex while looping over its Items vector
    // invalidates the loop's iterators, so collect the pointers first or go from the last position
    // to the first.
    const std::vector<TAnnexList>& AnnexLists() const { return FAnnexes; }
    // The getter of every annex list: grows the list (model annex and wrapper together) up to Index.
    TDataTransferForm_* GetAnnex(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index, bool CreateNew);
    // The default person pairs with the one AnnexAs passes. For instance PITZGCount() of a PIT-38
    // becomes AnnexCount(PITZG, kogo_podatnika), and GetDataTransferPITZG(0, false) becomes
    // GetAnnex(PITZG, kogo_podatnika, 0, false), so both look at the same vector. Changing one
    // default without the other would make counts and getters disagree. For a per-person list the
    // default gives one person's number and not the total.
    int AnnexCount(TRyco_2022 Kind, TKogoDanePIT Kogo = kogo_podatnika);
    // Empties a list without destroying its wrappers (they are released and detached); unless the set's
    // NoRemoveForms is on, the model annex of every dropped wrapper is removed.
    void DropAnnexList(TRyco_2022 Kind);
    TDataTransferSet* YearSet() const;
    // Accepts any form, so a caller can test a pointer before asking for its removal. The pointer
    // is const: the question changes neither the child nor this owner.
    bool OwnsAnnex(const TDataTransferForm* Child) const;
    // The annex of a list without person as the interface of its kind (nil when there is none).
    template <class I> TIntfPtr<I> AnnexAs(TRyco_2022 Kind, int Index, bool CreateNew) {
        TDataTransferForm_* annex = GetAnnex(Kind, kogo_podatnika, Index, CreateNew);
        // A dynamic_cast because TDataTransferForm_ and the per-form interface are unrelated types
        // as far as the compiler knows; they meet only in the concrete wrapper. The TIntfPtr holds
        // the client's own reference, apart from the one the list keeps.
        return annex ? TIntfPtr<I>(dynamic_cast<I*>(annex)) : nullptr;
    }

protected:
    // Meant for constructors. The lists live in a vector, so a reference to one of them holds only
    // until another list is added: set extras such as KeepModel right after the call, before the
    // next AddAnnexList. The two functions are stored in the list and run much later, so they must
    // not capture references to the constructor's locals.
    TAnnexList& AddAnnexList(TRyco_2022 Kind, bool PerPerson, bool PlaceIndex,
                             std::function<TFormulDataList*(TKogoDane)> ModelList,
                             std::function<TDataTransferForm_*(TDataTransferForm_*, int, TFormularz*)> Make,
                             const QString& Map);
    // Steps before a new annex of the kind is made (the PIT/D-PIT/2K rule of the returns).
    virtual void BeforeNewAnnex(TRyco_2022 Kind, int Person) {}
    // Steps after a new annex wrapper was made, before its map runs (links, versions, options).
    virtual void AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) {}
    // Steps before an annex leaves its list (PIT/D with its PIT/2K, SSE-R with its annexes).
    virtual void BeforeRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex) {}
    // Steps after an annex left its list (PIT/B: relinking of the PIT/Zs).
    virtual void AfterRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex, int Person) {}
    // The model list of the kind for the person (position in Items).
    TFormulDataList* ModelListOf(TAnnexList& List, int Person);
    // Takes the annex out of its list, removing its model annex unless NoRemoveForms, then releases it.
    void RemoveAnnex(TAnnexList& List, int Person, TDataTransferForm_* Annex, bool RemoveModel);

    // The starting value is no statement about the form. It has meaning once FIsPIT is true.
    TRyco_2022 FPIT = PIT37;
    // False until SetPIT is called. It lets a wrapper that is known merely by its caption be told
    // from a real PIT-37, which FPIT on its own could not do.
    bool FIsPIT = false;
    // Filled while the wrapper is constructed, base class before derived class, so the lists
    // common to several returns come before the special ones. The table itself describes what can
    // be annexed; annexes come and go in the Items inside it.
    std::vector<TAnnexList> FAnnexes;
    // Set while a US-PW getter makes orders of the second kind.
    bool FPendingUSPW2 = false;
};

// Adds access by kind to the general wrapper. The two routing methods decide which kinds GetPIT
// serves; a list can exist and have a typed getter without being routed, as in TDataTransferAPAP,
// where both ways of GetPIT are closed but GetDataTransferAPAP works.
class TDataTransferPITForm : public TDataTransferForm_, public virtual IDataTransferPITForm {
public:
    using TDataTransferForm_::TDataTransferForm_;
    int QueryInterface(const QUuid& IID, void** Obj) override;
    // Both overloads are implemented once, here, and shared by all returns. A return changes what
    // they serve by overriding the routing methods, not by overriding GetPIT.
    TIntfPtr<IDataTransferForm> GetPIT(TRyco_2022 Kind, int Index, bool CreateNew,
                                       TUSPRodzajPowiazan RodzajPowiazan) override;
    TIntfPtr<IDataTransferForm> GetPIT(TRyco_2022 Kind, TKogoDanePIT Kogo, int Index,
                                       bool CreateNew) override;

    // Stands in for AnnexAs in the US-PW getters, because the kind of relation has to travel along
    // and decide which form a new order gets. Calling AnnexAs with USPW1 directly would lose that
    // choice. FPendingUSPW2 carries it to the code that makes the wrapper, so it must not stay set
    // once the getter has finished.
    TIntfPtr<IDataTransferUSPW> USPWAs(int Index, bool CreateNew, TUSPRodzajPowiazan RodzajPowiazan);

protected:
    // The kinds the owner routes through GetPIT, with and without a person.
    virtual bool RoutesWithKogo(TRyco_2022 Kind) const { return false; }
    // Overrides come in two sorts. TDataTransferPIT38 and TDataTransferPIT39 add a kind and then
    // ask this method; others, such as TDataTransferPIT16A, replace the answer entirely. A kind
    // added here reaches the first sort and the returns without an override, but not the second.
    virtual bool RoutesWithoutKogo(TRyco_2022 Kind) const;
    // The US-PW branch of GetPIT, kept apart since it needs the kind of relation. It returns the
    // general interface where USPWAs returns the US-PW one.
    virtual TIntfPtr<IDataTransferForm> GetUSPWForm(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan);
};

// A wrapper class answering its own per-form interface.
template <class TBase, class TIntf> class TYearWrapper : public TBase, public virtual TIntf {
public:
    using TBase::TBase;
    // Gives every wrapper class its answer without a hand-written override. A request climbs the
    // chain: a PIT-38 first compares with IDataTransferPIT38, and if that fails, the call moves to
    // TDataTransferPITForm through the common owner and on towards the general form.
    int QueryInterface(const QUuid& IID, void** Obj) override {
        // Obj is tested before the comparison, so a null target never gets as far as Answer; such
        // a call falls through to the base, which has the last word on it.
        if (Obj && IID == TIntf::IID)
            return this->Answer(static_cast<TIntf*>(this), static_cast<TDataTransferForm*>(this), Obj);
        // Anything not answered here goes to the base class. Returning a failure at this point
        // instead would cut the wrapper off from the interfaces of its ancestors, and clients
        // could no longer get the general form interface from it.
        return TBase::QueryInterface(IID, Obj);
    }
};

// --- plain annexes ---
class TDataTransferPITB : public TYearWrapper<TDataTransferForm_, IDataTransferPITB> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITD : public TYearWrapper<TDataTransferForm_, IDataTransferPITD> {
public:
    using TYearWrapper::TYearWrapper;
};
// The link runs one way, from the PIT/2K to its PIT/D. A counted link back would form a cycle in
// which neither could reach zero references. Because the link is counted, a PIT/D taken out of its
// list stays in memory while a PIT/2K points to it, so the link has to be cleared or moved when
// the pair is taken apart.
class TDataTransferPIT2K : public TYearWrapper<TDataTransferForm_, IDataTransferPIT2K> {
public:
    using TYearWrapper::TYearWrapper;
    // The PIT/D this PIT/2K belongs to (counted: the link keeps it).
    TIntfPtr<IDataTransferPITD> FPITD_DoTegoPIT2K;
};
class TDataTransferPITO : public TYearWrapper<TDataTransferForm_, IDataTransferPITO> {
public:
    using TYearWrapper::TYearWrapper;
};
// Links to a PIT/B the way a PIT/2K links to its PIT/D. Several PIT/Z may point to different PIT/B
// forms, and the link is a pointer and not an index, so it does not shift when an earlier PIT/B is
// removed. It does keep a removed PIT/B alive, which is why the owners relink after a PIT/B has
// gone.
class TDataTransferPITZ : public TYearWrapper<TDataTransferForm_, IDataTransferPITZ> {
public:
    using TYearWrapper::TYearWrapper;
    // The PIT/B this PIT/Z belongs to (counted: the link keeps it).
    TIntfPtr<IDataTransferPITB> FPITB_DoTegoPITZ;
};
class TDataTransferPITZG : public TYearWrapper<TDataTransferForm_, IDataTransferPITZG> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITDS : public TYearWrapper<TDataTransferForm_, IDataTransferPITDS> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITBR : public TYearWrapper<TDataTransferForm_, IDataTransferPITBR> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITM : public TYearWrapper<TDataTransferForm_, IDataTransferPITM> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITMIT : public TYearWrapper<TDataTransferForm_, IDataTransferPITMIT> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITNZI : public TYearWrapper<TDataTransferForm_, IDataTransferPITNZI> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITPM : public TYearWrapper<TDataTransferForm_, IDataTransferPITPM> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITIP : public TYearWrapper<TDataTransferForm_, IDataTransferPITIP> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITSE : public TYearWrapper<TDataTransferForm_, IDataTransferPITSE> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITWZ : public TYearWrapper<TDataTransferForm_, IDataTransferPITWZ> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITCFI : public TYearWrapper<TDataTransferForm_, IDataTransferPITCFI> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITWZR : public TYearWrapper<TDataTransferForm_, IDataTransferPITWZR> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPIT28B : public TYearWrapper<TDataTransferForm_, IDataTransferPIT28B> {
public:
    using TYearWrapper::TYearWrapper;
};
// An annex of the SSE-R and not of the return itself, so its parent is a TDataTransferSSER.
// Removing the SSE-R has to deal with this level too, which happens before the SSE-R leaves its
// own list.
class TDataTransferSSERA : public TYearWrapper<TDataTransferForm_, IDataTransferSSERA> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferSSEA : public TYearWrapper<TDataTransferForm_, IDataTransferSSEA> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferORDZU : public TYearWrapper<TDataTransferForm_, IDataTransferORDZU> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferNIP7IdZagr : public TYearWrapper<TDataTransferForm_, IDataTransferNIP7IdZagr> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferNIP7AdrDzial : public TYearWrapper<TDataTransferForm_, IDataTransferNIP7AdrDzial> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferNIP7RachDzial : public TYearWrapper<TDataTransferForm_, IDataTransferNIP7RachDzial> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITOPBIS : public TYearWrapper<TDataTransferForm_, IDataTransferPITOPBIS> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPITR : public TYearWrapper<TDataTransferForm_, IDataTransferPITR> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPIT40A11A : public TYearWrapper<TDataTransferForm_, IDataTransferPIT40A11A> {
public:
    using TYearWrapper::TYearWrapper;
};
class TDataTransferPIT8C : public TYearWrapper<TDataTransferForm_, IDataTransferPIT8C> {
public:
    using TYearWrapper::TYearWrapper;
};

// One class for both US-PW forms. Which one it is belongs to the wrapper's state and not to its
// type, so a cast cannot tell them apart; ask GetCzyJestem.
class TDataTransferUSPW : public TYearWrapper<TDataTransferForm_, IDataTransferUSPW> {
public:
    using TYearWrapper::TYearWrapper;
    TDataTransfer_CzyJestem GetCzyJestem() override;
    // Changes the form of an existing wrapper in place: clients holding it keep a valid pointer,
    // but items registered for the earlier form no longer fit, which is the case ReRegister is
    // there for.
    void SetCzyJestem(TDataTransfer_CzyJestem Value) override;
};

// The receipt: no model; its items are filled from the receipt text of the sending data.
class TDataTransferUPOA : public TYearWrapper<TDataTransferForm_, IDataTransferUPOA> {
public:
    using TYearWrapper::TYearWrapper;
    // There is no model to calculate, so the receipt refreshes its items here. FUPOData keeps the
    // text used last, which makes it possible to see whether the sending data have changed since
    // then.
    void Calculate() override;
    // The data text last applied to the items.
    QString FUPOData;
};

// --- owners with annex lists of their own ---

// The owner of ORD-ZU, US-PW and UPO-A lists found in its model (the common annexes of most returns).
class TDataTransferCommonOwner : public TDataTransferPITForm {
public:
    // Runs before the constructor of the return itself, so the shared lists are already there when
    // a subclass adds its own. While it runs, virtual calls do not yet reach the subclass, so the
    // hooks and routing of the actual return cannot take part in the setup.
    TDataTransferCommonOwner(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                             TFormularz* AFormularz);
};

class TDataTransferPIT38 : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPIT38> {
public:
    // Declared, not inherited, because the PIT/ZG list has to be added on top of the shared ones.
    // Without that list the PIT/ZG getter below would have nothing to look in.
    TDataTransferPIT38(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(int Index, bool CreateNew) override {
        // The shape of nearly all typed getters in this header. The interface and the kind have to
        // name the same form; the compiler checks neither against the other.
        return AnnexAs<IDataTransferPITZG>(PITZG, Index, CreateNew);
    }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override {
        // Goes through USPWAs and not AnnexAs, so that RodzajPowiazan reaches the place where a
        // new order is made.
        return USPWAs(Index, CreateNew, RodzajPowiazan);
    }
    int PITZGCount() override { return AnnexCount(PITZG); }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }
    // Counts under USPW1 whatever form the orders have. A client wanting just one of the two forms
    // must go through the orders and ask each for GetCzyJestem.
    int USPWCount() override { return AnnexCount(USPW1); }

protected:
    // Adds to the inherited answer. For PITZG the first test is enough; for any other kind, say
    // ORDZU, the result is whatever the common owner says.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override {
        return Kind == PITZG || TDataTransferCommonOwner::RoutesWithoutKogo(Kind);
    }
};
class TDataTransferPIT39 : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPIT39> {
public:
    TDataTransferPIT39(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITZG>(PITZG, Index, CreateNew);
    }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override {
        return USPWAs(Index, CreateNew, RodzajPowiazan);
    }
    int PITZGCount() override { return AnnexCount(PITZG); }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }
    int USPWCount() override { return AnnexCount(USPW1); }

protected:
    // As in PIT-38, PIT/ZG is added and the rest is left to the common owner. The base call must
    // stay: without it GetPIT would stop serving the common annexes of this return.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override {
        return Kind == PITZG || TDataTransferCommonOwner::RoutesWithoutKogo(Kind);
    }
};
class TDataTransferPIT16A : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPIT16A> {
public:
    using TYearWrapper::TYearWrapper;
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    // Replaces the inherited answer, so US-PW is not handed out by GetPIT here even though the
    // base class is the common owner. This matches IDataTransferPIT16A, which has no US-PW getter
    // either. PIT-CSR and PIT-RB below do the same.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == ORDZU || Kind == UPO; }
};
class TDataTransferPITCSR : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPITCSR> {
public:
    using TYearWrapper::TYearWrapper;
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == ORDZU || Kind == UPO; }
};
class TDataTransferPITRB : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPITRB> {
public:
    using TYearWrapper::TYearWrapper;
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == ORDZU || Kind == UPO; }
};
// Has no routing override, so GetPIT serves the kinds the base class allows. The PIT/CFI list
// added by the constructor is reached with GetDataTransferCFI.
class TDataTransferPITCFC : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPITCFC> {
public:
    TDataTransferPITCFC(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                        TFormularz* AFormularz);
    TIntfPtr<IDataTransferPITCFI> GetDataTransferCFI(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITCFI>(PITCFI, Index, CreateNew);
    }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override {
        return USPWAs(Index, CreateNew, RodzajPowiazan);
    }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }
};
class TDataTransferZAP3 : public TYearWrapper<TDataTransferCommonOwner, IDataTransferZAP3> {
public:
    using TYearWrapper::TYearWrapper;
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    // Narrows the routing to the receipt. An ORD-ZU cannot be reached by kind from a ZAP-3, in
    // line with its interface, which offers the UPO-A alone.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == UPO; }
};
class TDataTransferPITOP : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPITOP> {
public:
    using TYearWrapper::TYearWrapper;
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == UPO; }
};
// Brings in no list and no routing of its own: all three kinds it offers are those of the common
// owner, so a change there shows up here at once.
class TDataTransferDSF1 : public TYearWrapper<TDataTransferCommonOwner, IDataTransferDSF1> {
public:
    using TYearWrapper::TYearWrapper;
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override {
        return USPWAs(Index, CreateNew, RodzajPowiazan);
    }
    int USPWCount() override { return AnnexCount(USPW1); }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int UPOACount() override { return AnnexCount(UPO); }
};
// Its annexes are PIT/R forms under the kind PITR_21. The plain name without the suffix is the
// wrapper's; getter, count and routing all have to use the suffixed kind, or they would look for
// different lists.
class TDataTransferPIT11 : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPIT11> {
public:
    TDataTransferPIT11(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    int UPOACount() override { return AnnexCount(UPO); }
    int PITRCount() override { return AnnexCount(PITR_21); }
    TIntfPtr<IDataTransferPITR> GetDataTransferPITR(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITR>(PITR_21, Index, CreateNew);
    }

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == PITR_21 || Kind == UPO; }
    // New PIT/R wrappers get extra steps here, after the wrapper exists and before its field map
    // runs. Whatever the map reads has to be set at this point; done later, the items would be
    // built from the old state.
    void AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) override;
};
// Ties each annex to its kind: IdZagr to NIP7B2_5, AdrDzial to NIP7C3_5 and RachDzial to NIP7D2_5.
// A move to another variant of an annex has to change the kind in the getter, in the count, in the
// routing and in the list set up by the constructor together.
class TDataTransferNIP7 : public TYearWrapper<TDataTransferCommonOwner, IDataTransferNIP7> {
public:
    TDataTransferNIP7(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferNIP7IdZagr> GetDataTransferNIP7IdZagr(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferNIP7IdZagr>(NIP7B2_5, Index, CreateNew);
    }
    TIntfPtr<IDataTransferNIP7AdrDzial> GetDataTransferNIP7AdrDzial(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferNIP7AdrDzial>(NIP7C3_5, Index, CreateNew);
    }
    TIntfPtr<IDataTransferNIP7RachDzial> GetDataTransferNIP7RachDzial(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferNIP7RachDzial>(NIP7D2_5, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int NIP7IdZagrCount() override { return AnnexCount(NIP7B2_5); }
    int NIP7AdrDzialCount() override { return AnnexCount(NIP7C3_5); }
    int NIP7RachDzialCount() override { return AnnexCount(NIP7D2_5); }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    // A full list of what GetPIT serves, without asking the base. A fourth annex kind would need a
    // line here besides its getter and count, or access by kind would refuse it.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override {
        return Kind == NIP7B2_5 || Kind == NIP7C3_5 || Kind == NIP7D2_5 || Kind == UPO;
    }
};
// Holds annexes of its own class in a list of kind APAP, so each annexed APA-P is an owner as
// well. AnnexLists on an annex therefore shows a further APAP list, which counting or walking code
// has to expect.
class TDataTransferAPAP : public TYearWrapper<TDataTransferCommonOwner, IDataTransferAPAP> {
public:
    TDataTransferAPAP(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferAPAP> GetDataTransferAPAP(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferAPAP>(APAP, Index, CreateNew);
    }
    int APAPCount() override { return AnnexCount(APAP); }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int UPOACount() override { return AnnexCount(UPO); }

protected:
    // Closes access by kind altogether. Annexes of the APA-P are reached through the typed getters
    // above, and GetPIT routes none of them, not even the UPO-A.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return false; }
};
// Built like the APA-P: nested forms of its own class, typed getters for everything and no routing
// by kind.
class TDataTransferPITDZ : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPITDZ> {
public:
    TDataTransferPITDZ(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferPITDZ> GetDataTransferPITDZ(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITDZ>(PITDZ, Index, CreateNew);
    }
    int PITDZCount() override { return AnnexCount(PITDZ); }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    int UPOACount() override { return AnnexCount(UPO); }
    // Named by its caption; the kind stays unknown.
    bool IPIT(TRyco_2022& Kind) override { return false; }

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return false; }
};

// Derives from TDataTransferPITForm and not from the common owner, so it inherits no ORD-ZU, US-PW
// or UPO-A list. Those belong to the return that the SSE-R is attached to.
class TDataTransferSSER : public TYearWrapper<TDataTransferPITForm, IDataTransferSSER> {
public:
    TDataTransferSSER(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferSSERA> GetDataTransferSSERA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferSSERA>(SSERA, Index, CreateNew);
    }
    TIntfPtr<IDataTransferSSEA> GetDataTransferSSEA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferSSEA>(SSEA, Index, CreateNew);
    }

protected:
    // Both kinds of annex are routed without a person. The person was chosen one level up, when
    // the SSE-R itself was fetched from the return, so everything below it already belongs to that
    // spouse.
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override { return Kind == SSERA || Kind == SSEA; }
};

// The flat-rate return PIT-36L over its model TPIT36L: its annex lists are the model's own (no person).
class TDataTransferPIT36L : public TYearWrapper<TDataTransferCommonOwner, IDataTransferPIT36L> {
public:
    // Adds the lists of the return to the shared ones of the common owner. Each kind used by a
    // getter below needs its list from here or from the base constructor; otherwise the getter
    // finds nothing and the count has nothing to count.
    TDataTransferPIT36L(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                        TFormularz* AFormularz);
    TIntfPtr<IDataTransferPITB> GetDataTransferPITB(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITB>(PITB, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITZ> GetDataTransferPITZ(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITZ>(PITZ, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITZG>(PITZG, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITO> GetDataTransferPITO(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITO>(PITO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITDS> GetDataTransferPITDS(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITDS>(PITDS, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITBR> GetDataTransferPITBR(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITBR>(PITBR, Index, CreateNew);
    }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override {
        return USPWAs(Index, CreateNew, RodzajPowiazan);
    }
    TIntfPtr<IDataTransferPITMIT> GetDataTransferPITMIT(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITMIT>(PITMIT, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITNZI> GetDataTransferPITNZI(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITNZI>(PITNZI, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITPM> GetDataTransferPITPM(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITPM>(PITPM, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITIP> GetDataTransferPITIP(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITIP>(PITIP, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITSE> GetDataTransferPITSE(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITSE>(PITSE, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITWZ> GetDataTransferPITWZ(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITWZ>(PITWZ, Index, CreateNew);
    }
    int PITBCount() override { return AnnexCount(PITB); }
    int PITBRCount() override { return AnnexCount(PITBR); }
    int PITZCount() override { return AnnexCount(PITZ); }
    int PITZGCount() override { return AnnexCount(PITZG); }
    int PITOCount() override { return AnnexCount(PITO); }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }
    int USPWCount() override { return AnnexCount(USPW1); }
    int PITMITCount() override { return AnnexCount(PITMIT); }
    int PITNZICount() override { return AnnexCount(PITNZI); }
    int PITPMCount() override { return AnnexCount(PITPM); }
    int PITIPCount() override { return AnnexCount(PITIP); }
    int PITSECount() override { return AnnexCount(PITSE); }
    int PITWZCount() override { return AnnexCount(PITWZ); }
    // Not an override: IDataTransferPIT36L has a getter for PIT/DS but no count. The number is
    // therefore available to code that holds the class, not to clients that hold just the
    // interface.
    int PITDSCount() { return AnnexCount(PITDS); }
    int GetWariantS() override;
    void SetWariantS(int Value) override;

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override;
    // Called while the new annex does not exist yet, so it can make or check what the annex will
    // depend on, but cannot set anything on it. Person is a position in Items here, not a
    // TKogoDane.
    void BeforeNewAnnex(TRyco_2022 Kind, int Person) override;
    // The counterpart once the wrapper is made; here Annex can be changed, and the person comes as
    // a TKogoDane. A PIT/Z, for example, needs its PIT/B before its map runs.
    void AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) override;
    // Runs when the annex is already out of its list, so a search for a new PIT/B to link the
    // PIT/Z forms to cannot find the one just removed. Doing this before the removal could link
    // them straight back to it.
    void AfterRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex, int Person) override;
};
// Shares lists, interface and hooks with PIT-36L and differs in the kind it reports. A cast to
// TDataTransferPIT36L succeeds for it as well, so code that has to treat the two differently must
// ask IPIT and not the type.
class TDataTransferPIT36LS : public TDataTransferPIT36L {
public:
    using TDataTransferPIT36L::TDataTransferPIT36L;
    bool IPIT(TRyco_2022& Kind) override;
};

// The lump-sum return PIT-28 over its model TPIT28; its PIT/D and PIT/2K take part in the settlement's
// one-PIT/D-with-its-PIT/2K rule together with the PIT-36/37 returns.
class TDataTransferPIT28 : public TYearWrapper<TDataTransferPITForm, IDataTransferPIT28> {
public:
    // The base here is not the common owner, so the ORD-ZU, US-PW and UPO-A lists used by the
    // getters below have to be added by this constructor together with the special ones.
    TDataTransferPIT28(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex, TFormularz* AFormularz);
    TIntfPtr<IDataTransferPIT28B> GetDataTransferPIT28B(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPIT28B>(PIT28B, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITD> GetDataTransferPITD(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITD>(PITD, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPIT2K> GetDataTransferPIT2K(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPIT2K>(PIT2K, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITO> GetDataTransferPITO(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITO>(PITO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferORDZU>(ORDZU, Index, CreateNew);
    }
    TIntfPtr<IDataTransferPITWZR> GetDataTransferPITWZR(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferPITWZR>(PITWZR, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override {
        return AnnexAs<IDataTransferUPOA>(UPO, Index, CreateNew);
    }
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override {
        return USPWAs(Index, CreateNew, RodzajPowiazan);
    }
    int PIT28BCount() override { return AnnexCount(PIT28B); }
    int PITDCount() override { return AnnexCount(PITD); }
    int PIT2KCount() override { return AnnexCount(PIT2K); }
    int PITOCount() override { return AnnexCount(PITO); }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int PITWZRCount() override { return AnnexCount(PITWZR); }
    int UPOACount() override { return AnnexCount(UPO); }
    int USPWCount() override { return AnnexCount(USPW1); }
    TDataTransferPIT28_CzymJestem GetCzymJestem() override;
    // Stores the choice between PIT-28 and PIT-28S in terms of the enum. The C++ class of the
    // object does not change with it, so IPIT of the class and this setting are separate answers.
    void SetCzymJestem(TDataTransferPIT28_CzymJestem Value) override;

    // The other person's PIT-28 of the set (PIT-28S wrappers are never taken): the taxpayer's for the
    // spouse's return and back; none for a return of no person.
    TDataTransferPIT28* OtherPIT28() const;

protected:
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override;
    // The PIT/D rule is applied before the list grows. At this moment the other person's return
    // still shows its old state, so OtherPIT28 can be used to see whether a PIT/D already exists
    // there; afterwards the new annex would be part of the picture.
    void BeforeNewAnnex(TRyco_2022 Kind, int Person) override;
    void AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) override;
};
// A subclass, so a dynamic_cast to TDataTransferPIT28 also matches it. That is why the search in
// OtherPIT28 has to leave these wrappers out on purpose; matching by type alone would let a
// PIT-28S pass as the other person's PIT-28.
class TDataTransferPIT28S : public TDataTransferPIT28 {
public:
    using TDataTransferPIT28::TDataTransferPIT28;
    bool IPIT(TRyco_2022& Kind) override;
};

// One class for PIT-36 and PIT-37, so a return that changes between them keeps its wrapper, its
// annexes and the references clients hold. Code must not remember the kind for longer than one
// operation; ask IPIT again. It has per-person lists, and it is the one class here that lets
// GetPIT accept a person.
class TDataTransferPITSkala : public TYearWrapper<TDataTransferPITForm, IDataTransferPITSkala> {
public:
    // As in PIT-28, nothing comes from the common owner, so every list, including those without a
    // person, starts here. PerPerson has to be on for exactly the kinds whose getters take a Kogo;
    // a mismatch would file one spouse's annexes under the other.
    TDataTransferPITSkala(UDataTransferImpl::TMainInterfacedObject* AParent, int AIndex,
                          TFormularz* AFormularz);

    TDataTransfer_CzymJestem GetCzyJestem() override;
    void SetCzyJestem(TDataTransfer_CzymJestem Value) override;
    int GetWariantS() override;
    void SetWariantS(int Value) override;
    TIntfPtr<IDataTransferPITB> GetDataTransferPITB(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITD> GetDataTransferPITD(int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPIT2K> GetDataTransferPIT2K(int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITO> GetDataTransferPITO(int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITZ> GetDataTransferPITZ(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITZG> GetDataTransferPITZG(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITDS> GetDataTransferPITDS(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITBR> GetDataTransferPITBR(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITM> GetDataTransferPITM(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferORDZU> GetDataTransferORDZU(int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferUPOA> GetDataTransferUPOA(int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferSSER> GetDataTransferSSER(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferUSPW> GetDataTransferUSPW(int Index, bool CreateNew,
                                                    TUSPRodzajPowiazan RodzajPowiazan) override;
    TIntfPtr<IDataTransferPITMIT> GetDataTransferPITMIT(TKogoDanePIT Kogo, int Index,
                                                        bool CreateNew) override;
    TIntfPtr<IDataTransferPITNZI> GetDataTransferPITNZI(TKogoDanePIT Kogo, int Index,
                                                        bool CreateNew) override;
    TIntfPtr<IDataTransferPITPM> GetDataTransferPITPM(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITIP> GetDataTransferPITIP(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITSE> GetDataTransferPITSE(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    TIntfPtr<IDataTransferPITWZ> GetDataTransferPITWZ(TKogoDanePIT Kogo, int Index, bool CreateNew) override;
    // Passes the person on. Leaving out Kogo would still compile, since AnnexCount has a default,
    // but would then report the taxpayer's number for either spouse.
    int PITBCount(TKogoDanePIT Kogo) override { return AnnexCount(PITB, Kogo); }
    int PITBRCount(TKogoDanePIT Kogo) override { return AnnexCount(PITBR, Kogo); }
    // Leaves the person to the default on purpose: the list has no person and lives under
    // kogo_podatnika.
    int PITDCount() override { return AnnexCount(PITD); }
    int PIT2KCount() override { return AnnexCount(PIT2K); }
    int PITOCount() override { return AnnexCount(PITO); }
    int PITZCount(TKogoDanePIT Kogo) override { return AnnexCount(PITZ, Kogo); }
    int PITZGCount(TKogoDanePIT Kogo) override { return AnnexCount(PITZG, Kogo); }
    int PITDSCount(TKogoDanePIT Kogo) override { return AnnexCount(PITDS, Kogo); }
    int PITMCount(TKogoDanePIT Kogo) override { return AnnexCount(PITM, Kogo); }
    int ORDZUCount() override { return AnnexCount(ORDZU); }
    int UPOACount() override { return AnnexCount(UPO); }
    int SSERCount(TKogoDanePIT Kogo) override { return AnnexCount(SSER, Kogo); }
    int USPWCount() override { return AnnexCount(USPW1); }
    int PITMITCount(TKogoDanePIT Kogo) override { return AnnexCount(PITMIT, Kogo); }
    int PITNZICount(TKogoDanePIT Kogo) override { return AnnexCount(PITNZI, Kogo); }
    int PITPMCount(TKogoDanePIT Kogo) override { return AnnexCount(PITPM, Kogo); }
    int PITIPCount(TKogoDanePIT Kogo) override { return AnnexCount(PITIP, Kogo); }
    int PITSECount(TKogoDanePIT Kogo) override { return AnnexCount(PITSE, Kogo); }
    int PITWZCount(TKogoDanePIT Kogo) override { return AnnexCount(PITWZ, Kogo); }

    // The other person's PIT-36/37 in the set (the spouse's for the taxpayer's return and back).
    TDataTransferPITSkala* OtherPITSkala() const;
    // PIT-36 or PIT-37 as the model chooses now: the wrapper changes kind in place.
    bool IPIT(TRyco_2022& Kind) override;

protected:
    // The only override of this method in the header, so the GetPIT with a person is of use on a
    // PIT-36 or PIT-37 and finds no routed kind on the other returns. The kinds accepted here and
    // in the next method should mirror the getters with and without a Kogo.
    bool RoutesWithKogo(TRyco_2022 Kind) const override;
    bool RoutesWithoutKogo(TRyco_2022 Kind) const override;
    void BeforeNewAnnex(TRyco_2022 Kind, int Person) override;
    void AfterNewAnnex(TAnnexList& List, TDataTransferForm_* Annex, TKogoDane Kogo) override;
    // Annexes that depend on the one leaving are handled while it is still in its list and its
    // links are intact: the PIT/2K of a PIT/D, or the annexes below an SSE-R. Afterwards the way
    // from the annex to its dependants would be harder to follow.
    void BeforeRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex) override;
    // Person tells whose list lost the annex, so relinking after a removed PIT/B can stay within
    // that person's PIT/Z forms. A link to the other spouse's PIT/B would mix two businesses'
    // figures.
    void AfterRemoveAnnex(TAnnexList& List, TDataTransferForm_* Annex, int Person) override;
};

// Differs from its base in IPIT alone and answers the same interface. Like PIT-36LS and PIT-28S it
// also passes a cast to its base class, so a search by type meets these wrappers too.
class TDataTransferPITSkalaS : public TDataTransferPITSkala {
public:
    using TDataTransferPITSkala::TDataTransferPITSkala;
    bool IPIT(TRyco_2022& Kind) override;
};

// The person code of the model (0 -> kdPod, 1 -> kdMal, anything else kdUndef).
TKogoDane KogoToKogoDane(int pKogo);
