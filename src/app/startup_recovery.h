#pragma once
// What the main routine does when an error escapes the start: the first time it offers to start again with
// the other setting of the Direct2D switch (marking the switch as changed automatically); once that was
// tried, it shows the error, until a start gets through.

#include <QString>

#include <functional>

struct TStartupRecoveryEnv {
    // The Retry / Cancel question; true for Retry.
    std::function<bool(const QString& Caption, const QString& Text)> AskRetry;
    std::function<void(const QString& Caption, const QString& Text)> ShowError;
    // Starts the program file again without parameters.
    std::function<void(const QString& ProgramFile)> StartAgain;
};

// ClassName and Message: the escaped error's class and text.
void RecoverFromStartupError(const QString& ClassName, const QString& Message,
                             const TStartupRecoveryEnv& Env);

// The Direct2D switch stands here for the hardware-accelerated drawing of the windows and of the embedded
// browser: with it off the start draws in software (and logs so). Called before the application object is
// made, at every start. Whether software drawing was chosen.
bool ApplyRenderingSwitch(bool UseDirect2D);
// A start that got through ends the automatic change's trial: a later failure is offered the retry again.
void StartupSucceeded();
