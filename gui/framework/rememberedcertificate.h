#pragma once
// The certificate file and password of the last successful PDF signing, kept so that signing
// again with the same certificate does not ask for the password again. The password lives
// only here, in memory: it is never logged, shown or written, and its characters are
// overwritten when it is replaced, forgotten and when the program ends.
#include <QString>

class TRememberedCertificate {
public:
    TRememberedCertificate() = default;
    ~TRememberedCertificate();
    TRememberedCertificate(const TRememberedCertificate&) = delete;
    TRememberedCertificate& operator=(const TRememberedCertificate&) = delete;

    // The file of the last successful signing; empty before the first.
    const QString& File() const { return FFile; }
    // Whether file is the remembered certificate's name as it was chosen; names that differ in
    // letter case alone, or name the same file another way, are other files.
    bool IsSameFile(const QString& file) const;
    // The kept password for this file; empty when none is kept or the file is another.
    QString PasswordFor(const QString& file) const;
    // After a successful signing: the file and its password replace the ones kept.
    void Remember(const QString& file, const QString& password);
    // Overwrites and drops the kept password; the file stays remembered.
    void ForgetPassword();

private:
    QString FFile;
    QString FPassword;
};

// Overwrites the characters of a string that holds them alone, then empties it. A string
// that shares its characters only lets go of them: the last holder overwrites them.
void WipeText(QString& text);
