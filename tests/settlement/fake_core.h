#pragma once
// A window controller for the document's tests: answers questions as told and counts refreshes.

#include "settlement/calc_module_intf.h"

#include <QStringList>

class TFakeRozliczenieCore : public IRozliczenieCore {
public:
    ICalcModuleNG* Module = nullptr;
    TMessageAnswer Answer = TMessageAnswer::Nie;
    QStringList Asked;
    QStringList Program;
    QString SavedSetting;
    int SavedCount = 0;
    QStringList* ActiveForm = nullptr;
    int OwnRefreshes = 0, AllRefreshes = 0;

    ICalcModuleNG* ActiveCalcModule() const override { return Module; }
    TMessageAnswer MessageBox(const QString& Text, bool) override {
        Asked << Text;
        return Answer;
    }
    QStringList& ProgramHiddenMessages() override { return Program; }
    void SaveProgramHiddenMessages(const QString& CommaText) override {
        SavedSetting = CommaText;
        ++SavedCount;
    }
    QStringList* ActivePageViewHiddenMessages() override { return ActiveForm; }
    void RefreshWindows(bool AllWindows) override { ++(AllWindows ? AllRefreshes : OwnRefreshes); }
};
