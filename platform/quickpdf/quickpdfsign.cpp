// Signing a PDF file with a PKCS#12 certificate: PoDoFo adds an invisible signature field to
// the document as an incremental update, so the original bytes stay as they were; the update
// carries a hole for the signature, which is a detached CMS signature with a SHA-256 digest
// over every byte but the hole. The signed file is written whole or not at all.
#include "platform/quickpdf/quickpdf.h"

#include "platform/os/files.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <podofo/podofo.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The kit's answers, as the callers map them to their messages.
enum QsResult : std::int32_t {
    QsSigned = 1,
    QsInputMissing = 2,
    QsInputUnreadable = 3,
    QsInputPassword = 4,
    QsCertificateMissing = 5,
    QsCertificateInvalid = 6,
    QsCertificatePassword = 7,
    QsCertificateFormat = 8,
    QsNoPrivateKey = 9,
    QsCannotWrite = 10,
    QsCannotSign = 11,
    QsNoFieldName = 12,
};

// A certificate file is small; anything far larger is no certificate.
constexpr qint64 kQsMaxCertificateBytes = 1 << 20;
// PoDoFo writes this placeholder for the byte ranges; it is overwritten, padded with spaces.
constexpr char kQsByteRangeBeacon[] = "[ 0 1234567890 1234567890 1234567890]";

struct QsPkcs12Free {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct QsKeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct QsX509Free {
    void operator()(X509* p) const { X509_free(p); }
};
struct QsChainFree {
    void operator()(STACK_OF(X509)* p) const { sk_X509_pop_free(p, X509_free); }
};
struct QsCmsFree {
    void operator()(CMS_ContentInfo* p) const { CMS_ContentInfo_free(p); }
};
struct QsBioFree {
    void operator()(BIO* p) const { BIO_free(p); }
};

struct QsSigner {
    std::unique_ptr<EVP_PKEY, QsKeyFree> Key;
    std::unique_ptr<X509, QsX509Free> Certificate;
    std::unique_ptr<STACK_OF(X509), QsChainFree> Chain;
};

QString QsText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Parses the store with the providers in force; true when the key, certificate and chain
// came out (a store without a key still counts: the caller tells that case apart).
bool QsParse(PKCS12* store, const char* password, QsSigner& signer)
{
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    if (!PKCS12_parse(store, password, &key, &certificate, &chain)) {
        ERR_clear_error();
        return false;
    }
    signer.Key.reset(key);
    signer.Certificate.reset(certificate);
    signer.Chain.reset(chain);
    return true;
}

// Reads the certificate file into the signer; QsSigned when it holds a key and its
// certificate.
std::int32_t QsLoadCertificate(const QString& file, const char* password, QsSigner& signer)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return QsCertificateMissing;
    QFile input(file);
    if (!info.isFile() || info.size() > kQsMaxCertificateBytes || !input.open(QIODevice::ReadOnly))
        return QsCertificateInvalid;
    const QByteArray bytes = input.readAll();
    const unsigned char* cursor = reinterpret_cast<const unsigned char*>(bytes.constData());
    std::unique_ptr<PKCS12, QsPkcs12Free> store(d2i_PKCS12(nullptr, &cursor, long(bytes.size())));
    if (!store) {
        ERR_clear_error();
        return QsCertificateFormat;
    }
    // A store may be protected by an empty password, which the tools write either way.
    const char* pass = password ? password : "";
    if (PKCS12_mac_present(store.get())) {
        if (!PKCS12_verify_mac(store.get(), pass, -1)) {
            if (*pass == 0 && PKCS12_verify_mac(store.get(), nullptr, 0))
                pass = nullptr;
            else {
                ERR_clear_error();
                return QsCertificatePassword;
            }
        }
    }
    if (!QsParse(store.get(), pass, signer)) {
        // Stores written by older tools encrypt with ciphers that only the legacy provider
        // still has; it is loaded for this one parse and let go again.
        OSSL_PROVIDER* base = OSSL_PROVIDER_load(nullptr, "default");
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        const bool parsed = legacy && QsParse(store.get(), pass, signer);
        if (legacy)
            OSSL_PROVIDER_unload(legacy);
        if (base)
            OSSL_PROVIDER_unload(base);
        ERR_clear_error();
        if (!parsed)
            return QsCertificateInvalid;
    }
    if (!signer.Key)
        return QsNoPrivateKey;
    if (!signer.Certificate || X509_check_private_key(signer.Certificate.get(), signer.Key.get()) != 1) {
        ERR_clear_error();
        return signer.Certificate ? QsNoPrivateKey : QsCertificateInvalid;
    }
    return QsSigned;
}

// The DER form of a detached CMS signature over the data, with a SHA-256 digest; empty on
// failure.
QByteArray QsSignData(const QsSigner& signer, const char* data1, std::size_t length1, const char* data2,
                      std::size_t length2)
{
    const unsigned flags = CMS_DETACHED | CMS_BINARY | CMS_PARTIAL;
    std::unique_ptr<CMS_ContentInfo, QsCmsFree> cms(CMS_sign(nullptr, nullptr, signer.Chain.get(), nullptr, flags));
    if (!cms || !CMS_add1_signer(cms.get(), signer.Certificate.get(), signer.Key.get(), EVP_sha256(), flags))
        return {};
    std::unique_ptr<BIO, QsBioFree> content(BIO_new(BIO_s_mem()));
    if (!content || (length1 && BIO_write(content.get(), data1, int(length1)) != int(length1))
        || (length2 && BIO_write(content.get(), data2, int(length2)) != int(length2)))
        return {};
    if (!CMS_final(cms.get(), content.get(), nullptr, flags))
        return {};
    unsigned char* der = nullptr;
    const int length = i2d_CMS_ContentInfo(cms.get(), &der);
    if (length <= 0)
        return {};
    QByteArray result(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return result;
}

PoDoFo::PdfString QsPdfText(const char* text)
{
    return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(text ? text : ""));
}

struct QsFields {
    const char* Input;
    const char* OpenPassword;
    const char* FieldName;
    const char* Reason;
    const char* Location;
    const char* ContactInfo;
};

// The signed document's bytes with a hole of `holeBytes` zero bytes (twice as many hex
// digits) for the signature; its offset in `hole`. Raises PdfError.
std::string QsPrepare(const QsFields& f, std::size_t holeBytes, std::size_t& hole, std::size_t& ranges)
{
    using namespace PoDoFo;
    PdfMemDocument document;
    if (f.OpenPassword && *f.OpenPassword) {
        try {
            document.Load(f.Input, true);
        } catch (PdfError& e) {
            if (e.GetError() != ePdfError_InvalidPassword)
                throw;
            document.SetPassword(f.OpenPassword);
        }
    } else {
        document.Load(f.Input, true);
    }
    if (document.GetPageCount() < 1)
        PODOFO_RAISE_ERROR(ePdfError_PageNotFound);
    PdfAcroForm* form = document.GetAcroForm(true, ePdfAcroFormDefaultAppearance_None);
    // Signatures exist and the file is to be changed only by appending.
    form->GetObject()->GetDictionary().AddKey(PdfName("SigFlags"), PdfObject(pdf_int64(3)));
    PdfPage* page = document.GetPage(0);
    // An empty rectangle: the signature has no appearance on the page.
    PdfAnnotation* widget = page->CreateAnnotation(ePdfAnnotation_Widget, PdfRect(0, 0, 0, 0));
    widget->SetFlags(ePdfAnnotationFlags_Print | ePdfAnnotationFlags_Locked);
    PdfSignatureField field(widget, form, &document);
    field.SetFieldName(QsPdfText(f.FieldName));
    field.SetSignatureReason(QsPdfText(f.Reason));
    field.SetSignatureLocation(QsPdfText(f.Location));
    field.SetSignatureDate(PdfDate());
    field.GetSignatureObject()->GetDictionary().AddKey(PdfName("ContactInfo"), QsPdfText(f.ContactInfo));
    const std::string zeros(holeBytes * 2, '0');
    field.SetSignature(PdfData(zeros.c_str()));

    PdfRefCountedBuffer buffer;
    PdfOutputDevice device(&buffer);
    document.WriteUpdate(&device, true);
    std::string bytes(buffer.GetBuffer(), device.GetLength());
    hole = bytes.rfind('<' + zeros + '>');
    ranges = bytes.rfind(kQsByteRangeBeacon);
    if (hole == std::string::npos || ranges == std::string::npos || ranges > hole)
        PODOFO_RAISE_ERROR(ePdfError_SignatureError);
    return bytes;
}

std::int32_t QsSign(const QsFields& f, const QString& output, const QsSigner& signer)
{
    // The hole takes the signature of an empty text plus room for what may vary in length.
    const QByteArray probe = QsSignData(signer, "", 0, "", 0);
    if (probe.isEmpty())
        return QsCannotSign;
    const std::size_t holeBytes = std::size_t(probe.size()) + 1024;
    std::size_t hole = 0;
    std::size_t ranges = 0;
    std::string bytes;
    try {
        bytes = QsPrepare(f, holeBytes, hole, ranges);
    } catch (PoDoFo::PdfError& e) {
        switch (e.GetError()) {
        case PoDoFo::ePdfError_InvalidPassword:
            return QsInputPassword;
        case PoDoFo::ePdfError_FileNotFound:
        case PoDoFo::ePdfError_NoPdfFile:
        case PoDoFo::ePdfError_BrokenFile:
        case PoDoFo::ePdfError_UnexpectedEOF:
        case PoDoFo::ePdfError_NoXRef:
        case PoDoFo::ePdfError_NoTrailer:
        case PoDoFo::ePdfError_NoNumber:
        case PoDoFo::ePdfError_NoObject:
        case PoDoFo::ePdfError_NoEOFToken:
        case PoDoFo::ePdfError_InvalidXRef:
        case PoDoFo::ePdfError_InvalidXRefStream:
        case PoDoFo::ePdfError_InvalidXRefType:
        case PoDoFo::ePdfError_InvalidTrailerSize:
        case PoDoFo::ePdfError_InvalidDataType:
        case PoDoFo::ePdfError_InvalidStream:
        case PoDoFo::ePdfError_InvalidStreamLength:
        case PoDoFo::ePdfError_PageNotFound:
            return QsInputUnreadable;
        default:
            return QsCannotSign;
        }
    } catch (...) {
        return QsCannotSign;
    }
    const std::size_t after = hole + holeBytes * 2 + 2;
    const QByteArray written = "[0 " + QByteArray::number(quint64(hole)) + ' ' + QByteArray::number(quint64(after)) + ' ' +
                               QByteArray::number(quint64(bytes.size() - after)) + ']';
    constexpr std::size_t kRangeRoom = sizeof kQsByteRangeBeacon - 1;
    if (std::size_t(written.size()) > kRangeRoom)
        return QsCannotSign;
    // The beacon's room keeps its length: the offsets after it must not move.
    const QByteArray range = written + QByteArray(qsizetype(kRangeRoom) - written.size(), ' ');
    bytes.replace(ranges, kRangeRoom, range.constData(), kRangeRoom);

    const QByteArray signature = QsSignData(signer, bytes.data(), hole, bytes.data() + after, bytes.size() - after);
    if (signature.isEmpty() || std::size_t(signature.size()) > holeBytes)
        return QsCannotSign;
    const QByteArray hex = signature.toHex();
    std::memcpy(bytes.data() + hole + 1, hex.constData(), std::size_t(hex.size()));

    Platform::AtomicFileWriter file(output, Platform::FileKind::UserNamed);
    if (!file.Open() || !file.Write(bytes.data(), qint64(bytes.size())) || !file.Commit())
        return QsCannotWrite;
    return QsSigned;
}

// Clears the caller's password copy when the signing ends, however it ends.
struct QsPasswordCopy {
    std::string Text;
    ~QsPasswordCopy() { OPENSSL_cleanse(Text.data(), Text.size()); }
};

} // namespace

QUICKPDF_API std::int32_t QuickPDF_SignFile(const char* inputFile, const char* openPassword,
                                            const char* signatureFieldName, const char* outputFile,
                                            const char* pfxFile, const char* pfxPassword, const char* reason,
                                            const char* location, const char* contactInfo)
{
    try {
        PoDoFo::PdfError::EnableDebug(false);
        PoDoFo::PdfError::EnableLogging(false);
        const QString input = QsText(inputFile);
        const QString output = QsText(outputFile);
        const QFileInfo inputInfo(input);
        if (input.isEmpty() || !inputInfo.exists())
            return QsInputMissing;
        if (!inputInfo.isFile() || !inputInfo.isReadable())
            return QsInputUnreadable;
        if (!signatureFieldName || !*signatureFieldName)
            return QsNoFieldName;
        if (output.isEmpty())
            return QsCannotWrite;
        QsPasswordCopy password{pfxPassword ? pfxPassword : ""};
        QsSigner signer;
        const std::int32_t loaded = QsLoadCertificate(QsText(pfxFile), password.Text.c_str(), signer);
        if (loaded != QsSigned)
            return loaded;
        const QByteArray nativeInput = QFile::encodeName(input);
        const QsFields fields{nativeInput.constData(), openPassword, signatureFieldName, reason, location, contactInfo};
        return QsSign(fields, output, signer);
    } catch (...) {
        return QsCannotSign;
    }
}
