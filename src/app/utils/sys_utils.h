#pragma once
// Activity tracking of the user interface and conversion of typed values between text formats.

#include "base/format_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>

class QObject;

class TApplicationActivityListener {
public:
    TApplicationActivityListener();
    // Writes the tracking file when an exception was seen and shows it in its folder.
    ~TApplicationActivityListener();
    TApplicationActivityListener(const TApplicationActivityListener&) = delete;
    TApplicationActivityListener& operator=(const TApplicationActivityListener&) = delete;

    void NotifyStartup(const QDateTime& Time);
    void NotifyExit(const QDateTime& Time);
    void NotifyControlFocused(const QDateTime& Time, const QObject* Sender);
    void NotifyWindowActivated(const QDateTime& Time, const QObject* Sender);
    void NotifyEvent(const QDateTime& Time, const QObject* Sender, const QObject* Context);
    void NotifyException(const QDateTime& Time, const QString& ClassName, const QString& Message);
    void NotifyException(const QDateTime& Time, const std::exception& E);

    QString GetFileName() const;
    void SaveToFile(const QString& FileName) const;
    const QStringList& Lines() const { return Flist; }

    static TApplicationActivityListener* Global();
    static bool ExceptionTracked();
    // "nil"; a component's class and name; another object's class.
    static QString Describe(const QObject* Obj);
    static QString ClassNameOf(const QObject* Obj);
    static bool IsComponent(const QObject* Obj);

private:
    QStringList Flist;
    QDateTime FStartAppTime;
};

// True when the service file beside the program ("<program>.service.ini") has Params/Tracking = 1.
bool ServiceFileAsksForTracking();

enum TInputTextType {
    it_unknown,
    it_currency,
    it_Float,
    it_Numeric,
    it_Date,
    it_Time,
    it_DateTime,
    it_text,
    it_rok
};

struct TInputTextUtils {
    TFormatSettings FormulFS;
    TFormatSettings InputTextFS;
    TInputTextType InputTextType = it_unknown;
    QString ErrText;
    QString FInputText;
    QString FEncodedInputText;

    static TInputTextUtils Create(const TFormatSettings& AFormulFormatSetting,
                                  const TFormatSettings& AInputTextFormatSettings,
                                  TInputTextType AInputTextType);
    // Throws ERycoError with ErrText on failure.
    void SetInputText(const QString& Text);
    QString ConvertInputText(const TFormatSettings& Target);
    QString EncodedInputText() const { return FEncodedInputText; }

    // Position (1..15) of the order of a date format in the date-order table; 0 when absent.
    static int DateOrderPosition(const QString& Format);
};
