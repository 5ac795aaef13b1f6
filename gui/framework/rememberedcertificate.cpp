#include "gui/framework/rememberedcertificate.h"

void WipeText(QString& text)
{
    if (text.isDetached()) {
        // Writes through a volatile pointer, which the compiler may not drop as dead stores.
        volatile char16_t* chars = reinterpret_cast<volatile char16_t*>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            chars[i] = 0;
    }
    text = QString();
}

TRememberedCertificate::~TRememberedCertificate()
{
    ForgetPassword();
}

bool TRememberedCertificate::IsSameFile(const QString& file) const
{
    // The names are compared as they were chosen, letter case counting as the system's file
    // names count it; another way of naming the same file is another name.
    return !FFile.isEmpty() && !file.isEmpty() && file == FFile;
}

QString TRememberedCertificate::PasswordFor(const QString& file) const
{
    return IsSameFile(file) ? FPassword : QString();
}

void TRememberedCertificate::Remember(const QString& file, const QString& password)
{
    ForgetPassword();
    FFile = file;
    // A copy of its own, so that wiping it later reaches these characters.
    FPassword = QString(password.constData(), password.size());
}

void TRememberedCertificate::ForgetPassword()
{
    WipeText(FPassword);
}
