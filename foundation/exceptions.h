#pragma once
// The base of the system's exception hierarchy: every failure raised inside qm derives from
// Exception and carries a message for the user (a message box shows it; a C export turns it
// into its failure result).
#include <QString>

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};
