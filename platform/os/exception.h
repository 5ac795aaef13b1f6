#pragma once
#include <QString>

#include <exception>

// The run time's base exception class, from which every failure of the system derives
// (ECorruptedStorage, EDatabaseError, EConnectError, ...). The message is what the user is
// shown; what() gives it as UTF-8 for diagnostics.
class Exception : public std::exception {
public:
    Exception() = default;
    explicit Exception(const QString& message)
        : FMessage(message), FUtf8(message.toUtf8())
    {
    }
    ~Exception() override;

    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message)
    {
        FMessage = message;
        FUtf8 = message.toUtf8();
    }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};
