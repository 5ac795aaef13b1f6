#include "gui/framework/rememberedcertificate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file a name stands for: the canonical path of a file that is there, else the name made
// absolute and cleaned of "." and ".." steps.
QString NamedFile(const QString& name)
{
    const QFileInfo info(name);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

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
    // File names are told apart as the system tells them: letter case counts, and two names of
    // one file (through "..", a link) are the same certificate.
    return !FFile.isEmpty() && !file.isEmpty() && NamedFile(file) == NamedFile(FFile);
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
