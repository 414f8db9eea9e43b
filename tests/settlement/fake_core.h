/*
 * Stands in for the settlement's window controller with plain public fields that serve as both
 * script and log. A test sets the answers before it runs the code, the overridden methods hand
 * them back, and the lists and counters then show what was asked. The raw pointers are not owned
 * here, so what they point to must outlive their use.
 */
#pragma once
// A window controller for the document's tests: answers questions as told and counts refreshes.

#include "settlement/calc_module_intf.h"
#include "settlement/hidden_messages.h"
#include "settlement/import_manager.h"

#include <QStringList>

class TFakeRozliczenieCore : public IRozliczenieCore {
public:
    ICalcModuleNG* Module = nullptr;
    TMessageAnswer Answer = TMessageAnswer::Nie;
    QStringList Asked;
    QStringList Program;
    QString SavedSetting;
    int SavedCount = 0;
    // Null stands for no active page with its own list of hidden messages.
    QStringList* ActiveForm = nullptr;
    int OwnRefreshes = 0, AllRefreshes = 0;

    ICalcModuleNG* ActiveCalcModule() const override { return Module; }
    TMessageAnswer MessageBox(const QString& Text, bool) override {
        Asked << Text;
        return Answer;
    }
    // Hands out the list itself, so a caller's changes land in Program at once; saving records
    // just the text and its count.
    QStringList& ProgramHiddenMessages() override { return Program; }
    void SaveProgramHiddenMessages(const QString& CommaText) override {
        SavedSetting = CommaText;
        ++SavedCount;
    }
    QStringList* ActivePageViewHiddenMessages() override { return ActiveForm; }
    // The conditional yields one of the two counters itself, and the increment applies to that
    // one.
    void RefreshWindows(bool AllWindows) override { ++(AllWindows ? AllRefreshes : OwnRefreshes); }

    bool CheckHidden = true;
    THiddenMessagesModule* Hidden = nullptr;
    QString FontFamilly;
    int FontColor = 0;
    TNotifyEventList SettingsSave;
    TPIT40A10ADialogResult PIT40AAnswer = uPIT40A10ADialog_Cancel;
    TPITSDialogResult PITSAnswer = TPITSDialogResult::Cancel;
    // Shared by both dialog methods, so it does not tell which of them was shown.
    int DialogCalls = 0;
    bool ConvertResult = false;
    int Converts = 0;
    TImportManager* Manager = nullptr;
    QStringList Warnings;
    bool CheckHiddenMessages() const override { return CheckHidden; }
    bool Komunikaty = false, CheckAll = false;
    bool KomunikatyPodsumowanie() const override { return Komunikaty; }
    bool CheckAllErrors() const override { return CheckAll; }
    QString OPPKrs, OPPNazwa, OPPCel;
    // An empty OPPKrs means there is no default record: the result is false and the three outputs
    // stay untouched.
    bool GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) override {
        if (OPPKrs.isEmpty()) return false;
        KRS = OPPKrs;
        Nazwa = OPPNazwa;
        Cel = OPPCel;
        return true;
    }
    THiddenMessagesModule* HiddenMessagesModule() override { return Hidden; }
    QString FormFontFamilly() const override { return FontFamilly; }
    int FormFontColor() const override { return FontColor; }
    TNotifyEventList* OnSettingsSave() override { return &SettingsSave; }
    TPIT40A10ADialogResult ShowPIT40A11ADialog() override {
        ++DialogCalls;
        return PIT40AAnswer;
    }
    TPITSDialogResult ShowPITSDialog(const QString&, const QString&) override {
        ++DialogCalls;
        return PITSAnswer;
    }
    // Converts nothing; it counts the call and gives the result set by the test.
    bool ConvertRozliczenie(uint8_t, bool, bool) override {
        ++Converts;
        return ConvertResult;
    }
    TImportManager* ImportManager() override { return Manager; }
    void MessageWarning(const QString& Text) override { Warnings << Text; }
};
