#pragma once
// What the main routine does when an error escapes the start: the first time it offers to start again with
// the other setting of the Direct2D switch (marking the switch as changed automatically); once that was
// tried, it shows the error.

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
