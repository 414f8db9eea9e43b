#pragma once
// Reading a settlement of the main program (its XML, root ROZLICZENIE) into entered data: every box whose
// analytic path the year's tables know and the schema has an element for becomes a value of the tree.

#include "Reduvizuzereri/transfer_analiza.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace RycoPrep {

class TRycoData;
class TRycoDataDef;
class TItemDef;
class TValueData;
class TTreeDataNode;

// The settlement's forms of numbers and dates.
const TFormatSettings& SettlementFormatSettings();

class TRycoZubXMLToRycoData {
public:
    struct TSortByPathWithoutNum {
        QString DataPathWithoutNum;
        int ItemNumber = 0, LastAnalyticItemNum = 0, LastFormNum = 0;
    };
    class TItemNumbers {
    public:
        int GetItemNumber(const QString& dataPathWithoutNum, int lastAnalyticItemNum, int lastFormNum);
        void Clear() { FSortByPathWithoutNum.clear(); }

    private:
        std::map<QString, TSortByPathWithoutNum> FSortByPathWithoutNum; // exact, case-sensitive keys
    };
    struct TItemToMerge {
        TItemDef* ItemDef = nullptr;
        TKogoData kogoData = kd_wspolne;
        TPITType PITType = PIT_NoType;
        bool operator==(const TItemToMerge& o) const {
            return ItemDef == o.ItemDef && kogoData == o.kogoData && PITType == o.PITType;
        }
    };
    struct TImportedAsEmpty {
        QVector<TValueData*> ValueDataList;
        TTreeDataNode* ComplexData = nullptr;
        QStringList IgnoredPath;
    };
    class TImportedAsEmptyList {
    public:
        void Add(TValueData* valueData);
        void Clear() { FItems.clear(); }
        const std::vector<TImportedAsEmpty>& Items() const { return FItems; }

    private:
        std::vector<TImportedAsEmpty> FItems;
    };

    TRycoZubXMLToRycoData();
    ~TRycoZubXMLToRycoData();

    TImportRycoZubXMLResult LoadXML(const QString& rycoZubXML, QString& errText);
    bool RycoZubXMLToRycoData(TRycoDataDef* rycoDataDef, std::unique_ptr<TRycoData>& rycoData,
                              std::unique_ptr<pugi::xml_document>& xmlDocWithOtherFormuls, QString& errText);
    quint16 RokRozliczenia() const { return FRokRozliczenia; }
    qint32 RodzajRozliczenia() const { return FRodzajRozliczenia; }
    TRycoZubTransferAnaliza* TransferAnaliza() const { return FTransferAnaliza; }

private:
    void readCollections(const pugi::xml_node& parent, int level, int personMode);
    void readFields(const pugi::xml_node& formulData, TKogoData c, int level, int n);
    void storeField(const TAnalytic& a, const QString& v, int s, TKogoData c, int level, int n);

    std::unique_ptr<pugi::xml_document> FXMLDoc;
    quint16 FRokRozliczenia = 0;
    qint32 FRodzajRozliczenia = 0;
    TPITFormType FPITFormType = PIT36;
    TKogoData FKogoMainForm = kd_podatnika;
    TRycoData* FRycoData = nullptr;
    TRycoDataDef* FRycoDataDef = nullptr;
    TRycoZubTransferAnaliza* FTransferAnaliza = nullptr;
    TItemNumbers FItemNumbers;
    std::vector<TItemToMerge> FItemsToMerge;
    TImportedAsEmptyList FImportedAsEmpty;
};

// The data file's import hook: a settlement XML becomes the JSON text of the entered data; the forms not
// taken over are handed to otherForms (when given) as the XML text of the document.
TImportRycoZubXMLResult ImportRycoZubXML(const QString& xml, QString& jsonData, QString& errText,
                                         QString* otherForms = nullptr);
TImportRycoZubXMLEvent RycoZubXMLImportHandler(QString* otherForms = nullptr);

// The XML text of a document (no declaration, no indentation).
QString XmlDocumentText(const pugi::xml_document& doc);

} // namespace RycoPrep
