#pragma once
// What the settlement document needs of the layers above it: the calculation module of the tax year
// and the controller of the window. The application core implements both; the document never
// includes the application.

#include "base/intf_ptr.h"
#include "calc/framework/notify_event_list.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/send_edek_intf.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

struct TResourceModule;
class TRozliczenie;
class TPITFormul;
class THiddenMessagesModule;
class TImportManager;

class ICalcModuleNG {
public:
    virtual ~ICalcModuleNG() = default;
    virtual int RokPodatkowy() const = 0;
    // A new set of the given kind (1..4); nullptr when the module cannot make one.
    virtual TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t RodzajRozliczenia) = 0;
    // False with a Polish message when the set cannot change to the kind.
    virtual bool CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t RodzajRozliczenia,
                                               QString& Message) = 0;
    // The converted set, or nullptr.
    virtual TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet* Set,
                                                                          uint8_t RodzajRozliczenia) = 0;
    virtual QString ExtractCurrentUPO(const QString& UPOData) = 0;
    virtual const TResourceModule* GetResourceHandle() const { return nullptr; }

    // --- the import manager's readers and box numbers ---
    // The block-container reader: true with an empty Error on success.
    virtual bool ReadNGFileData(const QString& FileName, uint8_t& RodzajRozliczenia, QString& XML,
                                QString& Error) {
        Error = QStringLiteral("Moduł obliczeniowy nie czyta plików z poprzednich lat.");
        return false;
    }
    // The text-import reader: the text itself in (a file is read by its caller), settlement XML out.
    virtual bool ReadTextDataText(const QString& Text, QString& Name, QString& XML,
                                  uint8_t& RodzajRozliczenia, QString& Messages) {
        Messages = QStringLiteral("Moduł obliczeniowy nie czyta danych tekstowych.");
        return false;
    }
    // The printed box number of an analytic path; empty when unknown.
    virtual QString ConvertAnalyticToFieldNumber(const QString& Analytic) { return {}; }

    // --- e-filing from the settlement ---
    // The year's e-filing adapter over the set; nil when the module has none.
    virtual TIntfPtr<ICustomSendToEDeklaracjeEx> GetSendToEDeklaracje(IDataTransferSet* Set) { return {}; }
};

// Answers of the program's message box.
enum class TMessageAnswer { Tak, Nie, Anuluj, Zamknij };
// Answers of the PIT-40A/11A dialog and of the N/S variant choice.
enum TPIT40A10ADialogResult { uPIT40A10ADialog_Cancel, uPIT40A10ADialog_PIT40A, uPIT40A10ADialog_PIT11A };
enum class TPITSDialogResult { Cancel, N, S };

class IRozliczenieCore {
public:
    virtual ~IRozliczenieCore() = default;
    virtual ICalcModuleNG* ActiveCalcModule() const = 0;

    // Message box on the window; Question asks "Tak"/"Nie", otherwise one "Zamknij" button.
    virtual TMessageAnswer MessageBox(const QString& Text, bool Question) = 0;

    // Settings read by the document.
    virtual int UndoRedoLimit() const { return 20; }
    virtual bool UpperCaseTexts() const { return false; }
    virtual bool CheckHiddenMessages() const { return true; }
    virtual bool Importing() const { return false; }
    // The window's switches a new settlement's set starts with: messages on the summary page, all messages.
    virtual bool KomunikatyPodsumowanie() const { return false; }
    virtual bool CheckAllErrors() const { return false; }
    // Whether the settlement keeps the reference that tells later whether it was changed. A private copy that
    // is never saved goes without: taking the reference writes the whole document.
    virtual bool KeepsModifiedReference() const { return true; }
    // The default public-benefit organisation of the organisation list (KRS, name, purpose); false without
    // one. The organisation list answers it; until then a new settlement keeps its defaults empty.
    virtual bool GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) { return false; }
    // The footer printed on the pages, and whether box 700 (the data line of the footer) is drawn.
    virtual QString FooterText() const { return {}; }
    virtual bool AddDataToFooter() const { return false; }

    // Hidden messages: the program-wide list and its setting "HiddenMessages".
    virtual QStringList& ProgramHiddenMessages() = 0;
    virtual void SaveProgramHiddenMessages(const QString& CommaText) = 0;
    // The hidden-message list of the form shown in the active page view; nullptr without one.
    virtual QStringList* ActivePageViewHiddenMessages() { return nullptr; }
    // Refreshes this window (false) or every main window of the program (true).
    virtual void RefreshWindows(bool AllWindows) = 0;

    // --- the form instances' settings, the adding dialogs, conversion and the import manager ---
    // The window's hidden-messages module; nullptr without one.
    virtual THiddenMessagesModule* HiddenMessagesModule() { return nullptr; }
    // The settings' form font (family, styles as "b,i,u,s" flags) and colour (TFormulFontColor).
    virtual QString FormFontFamilly() const { return {}; }
    virtual QString FormFontStyles() const { return QStringLiteral(",,,"); }
    virtual int FormFontColor() const { return 0; }
    // Raised after the settings were saved; nullptr when the settings raise nothing.
    virtual TNotifyEventList* OnSettingsSave() { return nullptr; }
    virtual TPIT40A10ADialogResult ShowPIT40A11ADialog() { return uPIT40A10ADialog_Cancel; }
    virtual TPITSDialogResult ShowPITSDialog(const QString& NName, const QString& SName) {
        return TPITSDialogResult::Cancel;
    }
    // Converts the window's settlement to the kind; false when it did not happen.
    virtual bool ConvertRozliczenie(uint8_t RodzajRozliczenia, bool UpdateTabs, bool EditMode) {
        return false;
    }
    // The year's import manager (made on first use); nullptr without one.
    virtual TImportManager* ImportManager() { return nullptr; }
    virtual void MessageWarning(const QString& Text) { MessageBox(Text, false); }

    // --- e-filing from the settlement ---
    // Loads the address and e-form libraries for one sending; dropping the holder frees them.
    virtual std::shared_ptr<void> LoadSendToEdekLibraries() { return nullptr; }
    // The authorisation amount the user picks from the database's list; false when none was picked.
    virtual bool GetKwotaAutoryzacyjna(intptr_t ParentWindowHandle, Currency& Kwota) { return false; }
    virtual QString ApplicationName() const { return QStringLiteral("Ryco"); }

    // --- the import manager: the application's importing flag and the window's settlement ---
    virtual void SetImporting(bool Value) {}
    virtual TRozliczenie* CurrentRozliczenie() const { return nullptr; }
};
