#pragma once
// PKCS#12 certificates for the signing tests, made by the openssl tool in a folder of the
// test: a store with key and certificate, the same in the legacy encryption of older tools,
// a store with the certificate alone, and the certificate as PEM text (no PKCS#12 at all).
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace Signtest {

inline const QString kStorePassword = QStringLiteral("tajne hasło");

struct TTestCertificates {
    QString Store;
    QString LegacyStore;
    QString StoreWithoutKey;
    QString PemCertificate;
};

inline bool RunOpenssl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    process.waitForFinished(60000);
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        ADD_FAILURE() << "openssl " << arguments.join(u' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
    return ok;
}

inline TTestCertificates MakeTestCertificates(const QString& folder)
{
    const QDir dir(folder);
    TTestCertificates c;
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    c.PemCertificate = dir.filePath(QStringLiteral("cert.pem"));
    c.Store = dir.filePath(QStringLiteral("podpis.p12"));
    c.LegacyStore = dir.filePath(QStringLiteral("stary.pfx"));
    c.StoreWithoutKey = dir.filePath(QStringLiteral("bezklucza.p12"));
    const QString pass = QStringLiteral("pass:") + kStorePassword;
    RunOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", c.PemCertificate, "-days",
                "30", "-subj", "/CN=Biuro Rachunkowe Test/O=qm"});
    RunOpenssl({"pkcs12", "-export", "-in", c.PemCertificate, "-inkey", key, "-out", c.Store, "-passout", pass});
    RunOpenssl({"pkcs12", "-export", "-legacy", "-in", c.PemCertificate, "-inkey", key, "-out", c.LegacyStore,
                "-passout", pass});
    RunOpenssl({"pkcs12", "-export", "-nokeys", "-in", c.PemCertificate, "-out", c.StoreWithoutKey, "-passout", pass});
    return c;
}

} // namespace Signtest
