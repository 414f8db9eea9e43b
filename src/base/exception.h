#pragma once
// The one exception type of the framework: broken input and programming errors, with a Polish message.

#include <QString>
#include <exception>
#include <string>

class ERycoError : public std::exception {
public:
    explicit ERycoError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};
