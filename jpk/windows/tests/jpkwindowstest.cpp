#include "jpkwindowstest.h"

#include "foundation/mysettings.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "platform/testing/screenshot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>

namespace Jpkwndtest {

void JpkWindowsFixture::SetUp()
{
    BookWindowsFixture::SetUp();
    TMySettings* settings = Settings();
    FSavedTaxOffice = settings->JpkPkpirTaxOffice();
    FSavedPartnership = settings->CompanyPartnership();
    FSavedCompany[0] = settings->CompanyFullName();
    FSavedCompany[1] = settings->CompanyFirstName();
    FSavedCompany[2] = settings->CompanyLastName();
    FSavedCompany[3] = settings->CompanyVatid();
    FSavedCompany[4] = settings->CompanyCity();
    FolderPath = QDir::tempPath() + QStringLiteral("/qmjpkwnd-") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(FolderPath);
}

void JpkWindowsFixture::TearDown()
{
    TMySettings* settings = Settings();
    settings->SetJpkPkpirTaxOffice(FSavedTaxOffice);
    settings->SetCompanyPartnership(FSavedPartnership);
    settings->SetCompanyFullName(FSavedCompany[0]);
    settings->SetCompanyFirstName(FSavedCompany[1]);
    settings->SetCompanyLastName(FSavedCompany[2]);
    settings->SetCompanyVatid(FSavedCompany[3]);
    settings->SetCompanyCity(FSavedCompany[4]);
    QFile::setPermissions(FolderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(FolderPath).removeRecursively();
    EXPECT_TRUE(script.Steps.empty()) << script.Steps.size() << " windows of the script were never shown";
    BookWindowsFixture::TearDown();
}

uint32_t JpkWindowsFixture::StoreJpkBook(int year, bool vat, const char* company,
                                         const std::function<void(Qmdataspace::TBook&)>& fill)
{
    Qmdataspace::TBook book;
    book.Year.SetValue(year);
    book.FirstMonth.SetValue(1);
    book.VatTaxable.SetValue(vat);
    Qmdataspace::TCompany* c = book.GetCompany();
    c->FullName.SetValue(QString::fromUtf8(company));
    c->Nip.SetValue(QStringLiteral("PL 526-104-08-28"));
    c->Regon.SetValue(QStringLiteral("012 345 678"));
    c->Voivodship.SetValue(QStringLiteral("mazowieckie"));
    c->County.SetValue(QStringLiteral("warszawski"));
    c->Commune.SetValue(QStringLiteral("Warszawa"));
    c->Street.SetValue(QStringLiteral("Długa"));
    c->HouseNumber.SetValue(QStringLiteral("5"));
    c->FlatNumber.SetValue(QStringLiteral("12"));
    c->Town.SetValue(QStringLiteral("Warszawa"));
    c->PostalCode.SetValue(QStringLiteral("00-001"));
    c->PostOffice.SetValue(QStringLiteral("Warszawa"));
    for (unsigned i = 0; i < book.GetMonths()->GetCount(); ++i)
        book.GetMonths()->GetTypedItem(i)->Status.SetValue(Qmdataspace::msOpen);
    if (fill)
        fill(book);
    store.InsertObjectTree(book);
    return book.GetId();
}

void JpkWindowsFixture::AddVatEntry(Qmdataspace::TBook& book, int month, int day, unsigned qualification,
                                    std::initializer_list<TJpkVatLine> lines)
{
    const int year = int(book.Year.GetValue());
    Qmdataspace::TBookItem* item = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
    item->EventDate.SetValue(EncodeDate(year, month, day));
    item->DocumentNumber.SetValue(QStringLiteral("FV/%1/%2/%3").arg(day).arg(month).arg(year));
    item->Description.SetValue(QStringLiteral("Sprzedaż pieczywa & ciast <hurt>"));
    item->GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia \"Żółw\" & Syn"));
    item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Łąkowa 3, 90-001 Łódź"));
    item->GetCustomer()->VatId.SetValue(QStringLiteral("7251801126"));
    Qmdataspace::TVatRecord* record = item->GetVatRecord();
    record->VatDate.SetValue(EncodeDate(year, month, day));
    record->IssueDate.SetValue(EncodeDate(year, month, day));
    record->SaleDate.SetValue(EncodeDate(year, month, day));
    record->ReceptionDate.SetValue(EncodeDate(year, month, day));
    record->Qualification.SetValue(qualification);
    record->SalesType.SetValue(1);
    for (const TJpkVatLine& line : lines) {
        Qmdataspace::TVatItem* vatItem = record->GetItems()->AddNewTyped();
        vatItem->Rate.SetValue(line.Rate);
        vatItem->Net.SetValue(Currency::FromRaw(line.Net * 100));
        vatItem->Vat.SetValue(Currency::FromRaw(line.Vat * 100));
    }
}

void JpkWindowsFixture::SetSettingsTaxpayer(const QString& nip)
{
    TMySettings* settings = Settings();
    settings->SetCompanyPartnership(true);
    settings->SetCompanyFullName(QStringLiteral("Piekarnia Łęcka Sp. z o.o."));
    settings->SetCompanyFirstName(QString());
    settings->SetCompanyLastName(QString());
    settings->SetCompanyVatid(nip);
}

QString JpkWindowsFixture::SchemaErrors(const QString& file, const char* schema)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint (libxml2-utils, scripts/install-deps) is not installed");
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                         QStringLiteral(QM_JPK_SCHEMA_DIR "/") + QString::fromUtf8(schema), file});
    if (!lint.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

QByteArray JpkWindowsFixture::FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int JpkWindowsFixture::JpkFileMode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

void JpkWindowsFixture::Screenshot(QWidget& window, const char* name)
{
    Testing::SaveScreenshot(&window, QString::fromLatin1(name));
}

} // namespace Jpkwndtest
