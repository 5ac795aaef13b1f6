#include "billvault/settings/documenttemplate.h"
#include "billvault/settings/documenttemplateitem.h"
#include "billvault/settings/invoicetemplate.h"
#include "billvault/settings/messagetemplates.h"
#include "billvault/settings/mysettings.h"
#include "billvault/settings/remindertemplate.h"
#include "foundation/fiscaldevice.h"
#include "foundation/fiscaldevicehandler.h"
#include "foundation/seqnotemplates.h"
#include "platform/os/ansicodec.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Owsettings;

namespace {

QByteArray OwTestRead(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void OwTestWrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class OwSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mail password is scrambled through folioview, loaded from the program folder.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        ASSERT_TRUE(FDir.isValid());
        Platform::SetFixedDateTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 6)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        RecreateFiscalDevice();
    }
    QString Path() const { return FDir.filePath(QStringLiteral("ow.ini")); }
    // A fresh object loaded from a file holding exactly the text.
    std::unique_ptr<TMySettings> Loaded(const QByteArray& text)
    {
        OwTestWrite(Path(), text);
        auto settings = std::make_unique<TMySettings>();
        settings->LoadFromFile(Path());
        return settings;
    }

    QTemporaryDir FDir;
};

TEST_F(OwSettingsTest, FreshSaveWritesTheDefaultsInWindows1250)
{
    TMySettings settings;
    settings.SetSellerName(QStringLiteral("Zakład Usług \"Żuraw\"\nsp. z o.o."));
    settings.SaveToFile(Path());
    const QByteArray bytes = OwTestRead(Path());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = Platform::AnsiToString(bytes);
    EXPECT_EQ(Platform::StringToAnsi(text), bytes);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[HEAD]\r\nCreationDateTime=2024-03-09 14:05:06\r\n"))) << qPrintable(text.left(80));
    for (const char* line : {"[LANGUAGES]\r\nGUILanguage=-1\r\nDocsLanguage=0\r\n", "Template0Prefix=FV/\r\n",
                             "Template0Suffix=/#MM#/#RRRR#\r\n", "Template20LPadding=0\r\n", "TaxRate=23\r\n",
                             "VindicationSingleInterestRate=0.07\r\n", "InventoryHistoryItemLimit=500\r\n",
                             "Unit=szt.\r\n", "[PDF]\r\nAutoOpenPDF=1\r\n"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    for (const char* absent : {"Template12Prefix", "Template21Prefix", "PaymentTerm=", "Remark1"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    // The encoded name stays on one line, in Windows-1250 bytes.
    EXPECT_TRUE(bytes.contains("Name=Zak\xB3" "ad\xF7Us\xB3ug\xF7\xF9\xAF" "uraw\xF9\xFAsp.\xF7z\xF7o.o.\r\n"));

    // The sections follow Ordwell's order.
    qsizetype last = -1;
    for (const char* section : {"[HEAD]", "[LANGUAGES]", "[GENERAL]", "[FISCAL_DEVICES]", "[DEFAULT_SELLER]",
                                "[DEFAULT_INVOICE]", "[HINTS]", "[SERIALS]", "[INVOICE_LIST]", "[SPECIALS]",
                                "[PAYMENTS]", "[VINDICATION]", "[INVENTORY]", "[REPORTS]", "[JPK_FA]",
                                "[INVOICE_MATRIX]", "[COLORS]", "[SPACING]", "[DIGITAL_SIGNATURE]", "[PDF]", "[EMAIL]",
                                "[REMINDERTEMPLATE]", "[DEMANDTEMPLATE]", "[INTERESTNOTETEMPLATE]",
                                "[ACCOUNTINGNOTETEMPLATE]", "[GOODSDISPATCHEDNOTETEMPLATE]",
                                "[GOODSRECEIVEDNOTETEMPLATE]"}) {
        const qsizetype at = text.indexOf(QLatin1String(section));
        EXPECT_GT(at, last) << section;
        last = at;
    }
}

TEST_F(OwSettingsTest, LoadRules)
{
    struct Case {
        const char* name;
        const char* ini;
        std::function<double(const TMySettings&)> value;
        double expected;
    };
    const Case cases[] = {
        {"GUI language 5", "[LANGUAGES]\r\nGUILanguage=5", [](auto& s) { return s.GUILanguage(); }, 0},
        {"docs language 5 keeps", "[LANGUAGES]\r\nDocsLanguage=5", [](auto& s) { return s.DocsLanguage(); }, 0},
        {"docs language 32", "[LANGUAGES]\r\nDocsLanguage=32", [](auto& s) { return s.DocsLanguage(); }, 32},
        {"view 2", "[GENERAL]\r\nView=2", [](auto& s) { return s.View(); }, 0},
        {"customers view 0", "[GENERAL]\r\nCustomersListView=0", [](auto& s) { return s.CustomersListView(); }, 1},
        {"fiscal payment 7", "[FISCAL_DEVICES]\r\nPaymentMode=7", [](auto& s) { return s.FiscalPaymentMode(); }, 0},
        {"tax rate 22", "[DEFAULT_INVOICE]\r\nTaxRate=22", [](auto& s) { return s.TaxRate(); }, 23},
        {"tax rate 8", "[DEFAULT_INVOICE]\r\nTaxRate=8", [](auto& s) { return s.TaxRate(); }, 8},
        {"RR rate 6", "[DEFAULT_INVOICE]\r\nTaxRateRR=6", [](auto& s) { return s.TaxRateRR(); }, 7},
        {"RR rate 5", "[DEFAULT_INVOICE]\r\nTaxRateRR=5", [](auto& s) { return s.TaxRateRR(); }, 7},
        {"EU rate -1", "[DEFAULT_INVOICE]\r\nEuTransactionRate=-1", [](auto& s) { return s.EuTransactionRate(); }, -1},
        {"EU rate 0.5", "[DEFAULT_INVOICE]\r\nEuTransactionRate=0.5", [](auto& s) { return s.EuTransactionRate(); }, 0},
        {"discount", "[DEFAULT_INVOICE]\r\nDiscountValue=-12.34567", [](auto& s) { return s.DiscountValue(); }, 12.3457},
        {"discount type 0", "[DEFAULT_INVOICE]\r\nDiscountType=4", [](auto& s) { return s.DiscountType(); }, 0},
        {"type 24", "[DEFAULT_INVOICE]\r\nType=24", [](auto& s) { return s.InvoiceType(); }, 1},
        {"currency 151", "[DEFAULT_INVOICE]\r\nCurrency=151", [](auto& s) { return s.Currency(); }, 1},
        {"payment type 11", "[DEFAULT_INVOICE]\r\nPaymentType=11", [](auto& s) { return s.PaymentMode(); }, 0},
        {"invoice mode 0", "[DEFAULT_INVOICE]\r\nInvoiceMode=0", [](auto& s) { return s.InvoiceMode(); }, 3},
        {"copies 7", "[DEFAULT_INVOICE]\r\nDefaultPages=7", [](auto& s) { return s.CopyHeaders(); }, 0},
        {"unreadable integer", "[DEFAULT_INVOICE]\r\nCopyCount=abc", [](auto& s) { return s.CopyCount(); }, 1},
        {"serial mode -1", "[SERIALS]\r\nSerialNoMode=-1", [](auto& s) { return s.SeqNoMode(); }, 0},
        {"taxation period 3", "[INVOICE_LIST]\r\nTaxationPeriod=3", [](auto& s) { return s.TaxationPeriod(); }, 1},
        {"remittance type 1 clears purpose", "[SPECIALS]\r\nRemittanceType=1\r\nRemittancePurpose=1",
         [](auto& s) { return s.RemittancePurpose(); }, 0},
        {"remittance mode -1", "[SPECIALS]\r\nRemittancePaymentMode=-1",
         [](auto& s) { return s.RemittancePaymentMode(); }, 1},
        {"auto-create option 0", "[SPECIALS]\r\nRemittanceAutoCreateOption=0",
         [](auto& s) { return s.RemittanceAutoCreateOption(); }, 3},
        {"auto-create option fresh", "", [](auto& s) { return s.RemittanceAutoCreateOption(); }, 2},
        {"GRN header 0", "[INVENTORY]\r\nGRNHeader=0", [](auto& s) { return s.GRNHeader(); }, 2},
        {"GDN header 0", "[INVENTORY]\r\nGDNHeader=0", [](auto& s) { return s.GDNHeader(); }, 3},
        {"history limit 0", "[INVENTORY]\r\nInventoryHistoryItemLimit=0",
         [](auto& s) { return s.InventoryHistoryItemLimit(); }, 0},
        {"history limit 2501", "[INVENTORY]\r\nInventoryHistoryItemLimit=2501",
         [](auto& s) { return s.InventoryHistoryItemLimit(); }, 500},
        {"history limit -1", "[INVENTORY]\r\nInventoryHistoryItemLimit=-1",
         [](auto& s) { return s.InventoryHistoryItemLimit(); }, 500},
        {"interest rate -0.5", "[VINDICATION]\r\nVindicationSingleInterestRate=-0.5",
         [](auto& s) { return s.VindicationSingleInterestRate(); }, 0.13},
        {"interest rate text", "[VINDICATION]\r\nVindicationSingleInterestRate=abc",
         [](auto& s) { return s.VindicationSingleInterestRate(); }, 0},
        {"reminder counter -3", "[VINDICATION]\r\nReminderAppointedDateCounter=-3",
         [](auto& s) { return s.ReminderAppointedDateCounter(); }, 7},
        {"interest mode 0", "[VINDICATION]\r\nVindicationInterestMode=0",
         [](auto& s) { return s.VindicationInterestMode(); }, 1},
        {"only PaymentTerm", "[DEFAULT_INVOICE]\r\nPaymentTerm=14", [](auto& s) { return s.PaymentTimingCount(); }, 14},
        {"only PaymentTerm timing", "[DEFAULT_INVOICE]\r\nPaymentTerm=14", [](auto& s) { return s.PaymentTiming(); }, 1},
        {"PaymentTerm beside count 0", "[DEFAULT_INVOICE]\r\nPaymentTerm=14\r\nPaymentTimingCount=0",
         [](auto& s) { return s.PaymentTimingCount(); }, 1},
        {"timing 4", "[DEFAULT_INVOICE]\r\nPaymentTiming=4", [](auto& s) { return s.PaymentTiming(); }, 1},
        {"exempted and reverse charge", "[DEFAULT_INVOICE]\r\nExempted=1\r\nReverseCharge=1",
         [](auto& s) { return s.Exempted() || s.ReverseCharge(); }, 0},
        {"missing ID date", "[DEFAULT_SELLER]\r\nName=x", [](auto& s) { return s.SellerIDDate(); }, 36526},
    };
    for (const Case& c : cases) {
        auto settings = Loaded(QByteArray(c.ini) + "\r\n");
        EXPECT_DOUBLE_EQ(c.value(*settings), c.expected) << c.name;
    }
}

TEST_F(OwSettingsTest, AccountsLoadTrimmedAndUniqueAndStaleKeysAreEmptied)
{
    auto settings = Loaded("[DEFAULT_SELLER]\r\nAccount=  111  \r\nAccount1=\r\nAccount2=111\r\nAccount3=222\r\n"
                           "DefaultAccount=9\r\n");
    ASSERT_EQ(*settings->SellerAccounts(), (QStringList{QStringLiteral("111"), QStringLiteral("222")}));
    EXPECT_EQ(settings->SellerDefaultAccount(), 1);
    EXPECT_EQ(settings->SellerDefaultAccountString(), QStringLiteral("222"));
    settings->SaveToFile(Path());
    const QString text = Platform::AnsiToString(OwTestRead(Path()));
    for (const char* line : {"Account=111\r\n", "Account1=222\r\n", "Account2=\r\n", "Account3=\r\n"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(text.contains(QLatin1String("Account4")));

    settings = Loaded("[DEFAULT_SELLER]\r\nAccount=111\r\nDefaultAccount=-5\r\n");
    EXPECT_EQ(settings->SellerDefaultAccount(), -5);
    EXPECT_TRUE(settings->SellerDefaultAccountString().isEmpty());

    // Trimming takes the blanks and control characters off the ends, as Ordwell does; a
    // no-break space is part of the value.
    settings = Loaded("[DEFAULT_SELLER]\r\nAccount=\t111\x01\r\nAccount1=\xA0" "111\r\nAccount2=\xA0\r\n");
    EXPECT_EQ(*settings->SellerAccounts(),
              (QStringList{QStringLiteral("111"), QStringLiteral("\u00A0" "111"), QStringLiteral("\u00A0")}));
}

TEST_F(OwSettingsTest, RemarksLoadButAreNeverWrittenAndUnknownKeysSurvive)
{
    auto settings = Loaded("[DEFAULT_INVOICE]\r\nRemark1=Dzi\xEAkujemy\xF7za\xF7zakupy\r\nRemark2=  \r\n"
                           "Remark3=dzi\xCA" "kujemy\xF7ZA\xF7zakupy\r\nRemark4=Zap\xB3" "acono\r\n"
                           "[OWN]\r\nKey=value\r\n");
    EXPECT_EQ(*settings->DocumentRemarks(),
              (QStringList{QStringLiteral("Dziękujemy za zakupy"), QStringLiteral("Zapłacono")}));
    settings->DocumentRemarks()->clear();
    settings->SaveToFile(Path());
    const QByteArray bytes = OwTestRead(Path());
    EXPECT_TRUE(bytes.contains("Remark4=Zap\xB3" "acono\r\n"));
    EXPECT_TRUE(bytes.contains("[OWN]\r\nKey=value\r\n"));

    settings = Loaded("[DEFAULT_INVOICE]\r\nRemark1=\x01Zap\xB3" "acono\xF7\r\nRemark2=Zap\xB3" "acono\xA0\r\n");
    EXPECT_EQ(*settings->DocumentRemarks(),
              (QStringList{QStringLiteral("Zapłacono"), QStringLiteral("Zapłacono\u00A0")}));
}

TEST_F(OwSettingsTest, NumberingReadsByDocumentTypeAndSkipsTypesWithoutTemplate)
{
    auto settings = Loaded("[SERIALS]\r\nTemplate12Prefix=X/\r\nTemplate12Suffix=\r\nTemplate12LPadding=3\r\n"
                           "Template13Prefix=UPO/\r\nTemplate13Suffix=/#RRRR#\r\nTemplate13LPadding=4\r\n"
                           "Template0Prefix=A\xF7" "B/\r\nTemplate0Suffix=\r\n"
                           "Template22Prefix=ZAM/\r\nTemplate22Suffix=\r\nTemplate22LPadding=1\r\n");
    const TSeqNoTemplates* templates = settings->SeqNoTemplates();
    EXPECT_EQ(templates->Count(), 20);
    EXPECT_EQ(templates->FindByType(13), nullptr);
    EXPECT_EQ(templates->FindByType(23), nullptr);
    EXPECT_EQ(templates->FindByType(14)->Prefix(), QStringLiteral("UPO/"));
    EXPECT_EQ(templates->FindByType(14)->Suffix(), QStringLiteral("/#RRRR#"));
    EXPECT_EQ(templates->FindByType(14)->Padding(), 4u);
    EXPECT_EQ(templates->FindByType(1)->Prefix(), QStringLiteral("FV/")) << "incomplete keys are skipped";
}

TEST_F(OwSettingsTest, MissingNipEmptiesTheSellersNip)
{
    TMySettings settings;
    settings.SetSellerNIP(QStringLiteral("5260001246"));
    settings.SetSellerPhone(QStringLiteral("22 100 00 00"));
    OwTestWrite(Path(), "[DEFAULT_SELLER]\r\nName=Firma\r\n");
    settings.LoadFromFile(Path());
    EXPECT_TRUE(settings.SellerNIP().isEmpty());
    EXPECT_EQ(settings.SellerPhone(), QStringLiteral("22 100 00 00"));

    settings.LoadFromFile(FDir.filePath(QStringLiteral("missing.ini")));
    EXPECT_EQ(settings.SellerName(), QStringLiteral("Firma"));
}

TEST_F(OwSettingsTest, CertificatePathMissingOnItsDriveLoadsFromTheProgramDrive)
{
    QTemporaryDir drives;
    ASSERT_TRUE(drives.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(drives.path()));
    // A relative name that looks like a Windows path stands for the file on drive C.
    QFile certificate(QStringLiteral("C:\\Podpis\\firma.pfx"));
    ASSERT_TRUE(certificate.open(QIODevice::WriteOnly));
    certificate.close();
    TDocumentTemplate::SetHostExecutablePath(QStringLiteral("C:\\Program Files\\Ordwell\\ow.exe"));
    auto moved = Loaded("[DIGITAL_SIGNATURE]\r\nCertificateFile=D:\\Podpis\\firma.pfx\r\n");
    auto missing = Loaded("[DIGITAL_SIGNATURE]\r\nCertificateFile=D:\\Podpis\\inny.pfx\r\n");
    TDocumentTemplate::SetHostExecutablePath(QString());
    QDir::setCurrent(previous);
    EXPECT_EQ(moved->CertificateFile(), QStringLiteral("C:\\Podpis\\firma.pfx"));
    EXPECT_EQ(missing->CertificateFile(), QStringLiteral("D:\\Podpis\\inny.pfx"));
}

TEST_F(OwSettingsTest, SaveLoadSaveGivesTheSameFileButTheTime)
{
    TMySettings first;
    // -1 stands for "no file loaded yet" and loads as 0, so a file written by a loaded object
    // holds 0 or 1.
    first.SetGUILanguage(1);
    first.SetSellerName(QStringLiteral("Biuro \"Rachmistrz\"\r\nul. Kwiatowa 7"));
    first.SetSellerAddress(QStringLiteral("00-950 Łódź"));
    first.SellerAccounts()->append(QStringLiteral("PL61 1090 1014 0000 0712 1981 2874"));
    first.SetSellerDefaultAccount(0);
    first.SetSellerIDDate(45000);
    first.SetDiscountValue(2.5);
    first.SetTaxRate(8);
    first.SetVindicationSingleInterestRate(0.1125);
    first.SetProductUnit(QStringLiteral("godz. pracy"));
    first.SetCertificateFile(QStringLiteral("/home/biuro/podpis.pfx"));
    first.SetJpkFaCity(QStringLiteral("Gdańsk"));
    first.SetHintsAsShown();
    first.SeqNoTemplates()->FindByType(7)->SetPadding(5);
    // Spacings that are a hair off whole hundredths as binary doubles, in the invoice layout's
    // own section and in a layout section of their own.
    for (TDocumentTemplate* layout : {static_cast<TDocumentTemplate*>(first.InvoiceTemplate()),
                                      static_cast<TDocumentTemplate*>(first.ReminderTemplate())}) {
        layout->DocumentSpacing()->SetVertSpacing(1.1);
        layout->DocumentSpacing()->SetInterline(0.29);
    }
    first.SetEmailPassword(QStringLiteral("tajne!hasło"));
    first.EmailTemplates()->SetDefault(first.EmailTemplates()->Last());
    first.SaveToFile(Path());
    const QByteArray saved = OwTestRead(Path());
    EXPECT_TRUE(saved.contains("[SPACING]\r\nMarginTop=15\r\nMarginBottom=15\r\nMarginLeft=15\r\nMarginRight=15\r\n"
                               "VerticalSpacing=110\r\nInterline=29\r\n"));
    EXPECT_TRUE(saved.contains("[REMINDERTEMPLATE]\r\n"));
    EXPECT_EQ(saved.count("VerticalSpacing=110\r\nInterline=29\r\n"), 2);

    Platform::SetFixedDateTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    TMySettings second;
    second.LoadFromFile(Path());
    EXPECT_EQ(second.SellerName(), first.SellerName());
    EXPECT_EQ(second.SellerDefaultAccountString(), QStringLiteral("PL61 1090 1014 0000 0712 1981 2874"));
    EXPECT_FALSE(second.ShowWelcomeScreen());
    EXPECT_TRUE(second.FiscalReceiptsNote());
    EXPECT_DOUBLE_EQ(second.InvoiceTemplate()->DocumentSpacing()->VertSpacing(), 1.1);
    EXPECT_DOUBLE_EQ(second.ReminderTemplate()->DocumentSpacing()->Interline(), 0.29);
    EXPECT_EQ(second.EmailPassword(), QStringLiteral("tajne!hasło"));
    EXPECT_EQ(second.EmailTemplates()->Default(), second.EmailTemplates()->Last());
    const QString other = FDir.filePath(QStringLiteral("other.ini"));
    second.SaveToFile(other);
    QByteArray again = OwTestRead(other);
    EXPECT_TRUE(again.contains("CreationDateTime=2025-01-02 03:04:05\r\n"));
    again.replace("CreationDateTime=2025-01-02 03:04:05", "CreationDateTime=2024-03-09 14:05:06");
    const QList<QByteArray> againLines = again.split('\n'), savedLines = saved.split('\n');
    ASSERT_EQ(againLines.size(), savedLines.size());
    for (qsizetype i = 0; i < againLines.size(); ++i)
        EXPECT_EQ(againLines[i], savedLines[i]) << "line " << i;
}

TEST_F(OwSettingsTest, StreamStringAndSubGroupFormsMatchTheFile)
{
    TMySettings settings;
    settings.SaveToFile(Path(), SubGroupBit(ssgEmail));
    EXPECT_EQ(settings.SubGroups(), SubGroupBit(ssgEmail));
    const QByteArray withGroup = OwTestRead(Path());
    QFile::remove(Path());
    settings.SaveToFile(Path());
    EXPECT_EQ(settings.SubGroups(), 0u);
    EXPECT_EQ(OwTestRead(Path()), withGroup);

    QByteArray stream;
    settings.SaveToStream(stream, SubGroupBit(ssgSeller) | SubGroupBit(ssgHints));
    EXPECT_EQ(stream, withGroup);
    EXPECT_EQ(settings.AsString(), Platform::AnsiToString(withGroup));
    EXPECT_EQ(settings.AsStrings(SubGroupBit(ssgPdf)).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
              Platform::AnsiToString(withGroup));
    EXPECT_EQ(settings.SubGroups(), SubGroupBit(ssgPdf));
    settings.AsString(SubGroupBit(ssgFiscal));
    EXPECT_EQ(settings.SubGroups(), SubGroupBit(ssgFiscal));

    TMySettings copy;
    copy.SetTaxRate(5);
    copy.LoadFromStream(stream);
    EXPECT_EQ(copy.TaxRate(), 23);
}

// Settings whose temporary files go to one given path.
class OwFixedTemp : public TMySettings {
public:
    explicit OwFixedTemp(QString path) : FPath(std::move(path)) {}
    int TempFiles = 0;

protected:
    QString MakeTempFilePath() override
    {
        ++TempFiles;
        return FPath;
    }

private:
    QString FPath;
};

TEST_F(OwSettingsTest, AStreamSaveIsTriedOnceAndLeavesNoTemporaryFile)
{
    const QString temp = FDir.filePath(QStringLiteral("ow.tmp"));
    OwTestWrite(temp, QByteArray());
    OwFixedTemp saved(temp);
    QByteArray text;
    saved.SaveToStream(text, SubGroupBit(ssgEmail));
    EXPECT_TRUE(text.contains("[DEFAULT_SELLER]"));
    EXPECT_FALSE(QFile::exists(temp));

    // Nothing can be written there: the failure goes to the caller after one attempt.
    OwFixedTemp settings(FDir.filePath(QStringLiteral("missing/ow.tmp")));
    QByteArray stream("before");
    EXPECT_THROW(settings.SaveToStream(stream, SubGroupBit(ssgEmail)), std::exception);
    EXPECT_EQ(settings.TempFiles, 1);
    EXPECT_EQ(stream, QByteArray("before"));
    EXPECT_THROW(settings.AsString(), std::exception);
    EXPECT_EQ(settings.TempFiles, 2);
}

// A stream load is tried once too, and a failed text save has recorded its sub-group set
// before it failed: the set is stored first, then the file written.
TEST_F(OwSettingsTest, AStreamLoadIsTriedOnceAndTheSetIsRecordedBeforeTheSave)
{
    OwFixedTemp settings(FDir.filePath(QStringLiteral("missing/ow.tmp")));
    settings.SetTaxRate(5);
    EXPECT_THROW(settings.LoadFromStream(QByteArray("[DEFAULT_INVOICE]\r\nTaxRate=8\r\n")), std::exception);
    EXPECT_EQ(settings.TempFiles, 1);
    EXPECT_EQ(settings.TaxRate(), 5);

    const struct {
        const char* Form;
        std::function<void()> Save;
        TSettingsSubGroups Set;
    } cases[] = {
        {"AsString", [&] { settings.AsString(SubGroupBit(ssgPdf)); }, SubGroupBit(ssgPdf)},
        {"AsStrings", [&] { settings.AsStrings(SubGroupBit(ssgHints)); }, SubGroupBit(ssgHints)},
        {"SaveToStream", [&] { QByteArray stream; settings.SaveToStream(stream, SubGroupBit(ssgEmail)); },
         SubGroupBit(ssgEmail)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(c.Save(), std::exception) << c.Form;
        EXPECT_EQ(settings.SubGroups(), c.Set) << c.Form;
    }
}

// When no temporary file can be made, a stream save fails as the save to that (empty) path
// fails, with the file system's message; it makes up no text of its own.
TEST_F(OwSettingsTest, WithoutATemporaryFileTheStreamSaveFailsAsTheFileSave)
{
    const auto message = [](const std::function<void()>& save) {
        try {
            save();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("no failure");
    };
    OwFixedTemp settings{QString()};
    const QString fileSave = message([&] { settings.SaveToFile(QString(), SubGroupBit(ssgEmail)); });
    EXPECT_NE(fileSave, QStringLiteral("no failure"));
    QByteArray stream;
    EXPECT_EQ(message([&] { settings.SaveToStream(stream, SubGroupBit(ssgEmail)); }), fileSave);
    EXPECT_EQ(settings.TempFiles, 1);
}

TEST_F(OwSettingsTest, SettingsAccessorAndRecreate)
{
    RecreateSettings();
    TMySettings* settings = Settings();
    EXPECT_EQ(settings, Settings());
    EXPECT_EQ(settings->GUILanguage(), -1);
    settings->SetTaxRate(8);
    settings->SetHintsAsShown();
    settings->SeqNoTemplates()->FindByType(1)->SetPrefix(QStringLiteral("X/"));
    settings->EmailTemplates()->Clear();
    settings->ReminderTemplate()->ClearItems();
    RecreateSettings();
    EXPECT_EQ(Settings()->EmailTemplates()->Count(), 2);
    EXPECT_EQ(Settings()->ReminderTemplate()->ItemCount(), 11);
    EXPECT_EQ(Settings()->ReminderTemplate()->FindItem(diForeText)->Text(), Settings()->DefaultReminderForeText());
    EXPECT_EQ(Settings()->TaxRate(), 23);
    EXPECT_TRUE(Settings()->ShowWelcomeScreen());
    EXPECT_EQ(Settings()->SeqNoTemplates()->FindByType(1)->Prefix(), QStringLiteral("FV/"));
    EXPECT_TRUE(Settings()->SellerDefaultAccountString().isEmpty());
    EXPECT_EQ(Settings()->DefaultDemandForeText(), Settings()->DefaultReminderForeText());
}

// A printer driver that only remembers what it read and wrote.
class OwTestFiscalHandler : public TFiscalDeviceHandler {
public:
    OwTestFiscalHandler(TFiscalDevice* parent, const QString& name) : TFiscalDeviceHandler(parent)
    {
        FName = name;
        FIniSectionName = name.toUpper();
    }
    int GetLastError() const override { return 0; }
    QString GetLastErrorMessage() const override { return QString(); }
    int GetTaxRateCount() const override { return 0; }
    double GetTaxRates(int) const override { return 0; }
    QString GetTaxRateNames(int) const override { return QString(); }
    bool GetConnected() const override { return false; }
    TDateTime GetCurrentClock() const override { return 0; }
    bool Initialize() override { return false; }
    bool ExecuteSetup() override { return false; }
    bool OpenReceipt() override { return false; }
    bool ReceiptIsOpen() override { return false; }
    bool AddReceiptItem(const TFiscalReceiptItemData&) override { return false; }
    bool AddPaymentItem(const TFiscalReceiptPaymentItemData&) override { return false; }
    bool SetSystemNumber(const QString&) override { return false; }
    bool AbortReceipt() override { return false; }
    bool CloseReceipt() override { return false; }
    bool Connect() override { return false; }
    bool Disconnect() override { return false; }
    bool ProgramHeader(const QString&, int, int) override { return false; }
    bool ReadVersion(QString&, QString&) override { return false; }
};

TEST_F(OwSettingsTest, FiscalHandlersWriteTheirSectionsAndTheActiveOneIsChosenLast)
{
    RecreateFiscalDevice();
    TFiscalDevice* registry = FiscalDevice();
    auto* novitus = new OwTestFiscalHandler(registry, QStringLiteral("Novitus"));
    auto* other = new OwTestFiscalHandler(registry, QStringLiteral("DuvOzuder"));
    registry->RegisterHandler(novitus);
    registry->RegisterHandler(other);
    novitus->SetHeader(QStringLiteral("Sklep \"Pod Lipą\""));
    registry->SetActiveHandler(other);

    TMySettings settings;
    settings.SaveToFile(Path());
    EXPECT_EQ(settings.FiscalHandler(), 2);
    const QString text = Platform::AnsiToString(OwTestRead(Path()));
    EXPECT_LT(text.indexOf(QLatin1String("[NOVITUS]")), text.indexOf(QLatin1String("[FISCAL_DEVICES]")));
    EXPECT_TRUE(text.contains(QLatin1String("[FISCAL_DEVICES]\r\nHandler=2\r\n")));

    novitus->SetHeader(QString());
    registry->SetActiveHandler(nullptr);
    OwTestWrite(Path(), OwTestRead(Path()).replace("Handler=2", "Handler=1"));
    TMySettings loaded;
    loaded.LoadFromFile(Path());
    EXPECT_EQ(registry->ActiveHandler(), novitus);
    EXPECT_EQ(novitus->Header(), QStringLiteral("Sklep \"Pod Lipą\""));

    registry->SetActiveHandler(nullptr);
    TMySettings none;
    none.SaveToFile(Path());
    EXPECT_EQ(none.FiscalHandler(), 0);
}

} // namespace
