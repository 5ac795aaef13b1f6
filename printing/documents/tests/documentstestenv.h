#pragma once
// What the tests of the designed printouts share: the ledger's object factory, fresh program
// settings with a company whose name holds markup characters and Polish letters, the Polish
// texts, textmorph, the renderer and the PDF kit; a recording A4 printer at 600 dpi; the
// golden documents and the checks of a saved PDF.
#include "foundation/mysettings.h"
#include "ledger/model/depreciationmonth.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/regionalsettings.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tests/markuptestenv.h"
#include "printing/output/printoutput.h"
#include "printing/output/tests/outputtestenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace Documentstest {

// Polish regional settings grouping thousands with an apostrophe, a markup character, while it
// lives; the settings are reset after.
struct TApostropheGrouping {
    TApostropheGrouping()
    {
        Platform::RegionalSettings regional = Platform::RegionalSettings::Polish();
        regional.ThousandSeparator = u'\'';
        Platform::SetRegionalSettings(regional);
    }
    ~TApostropheGrouping() { Platform::ResetRegionalSettings(); }
};

inline Currency Amount(int64_t grosze)
{
    return Currency::FromRaw(grosze * 100);
}

// The day count of a calendar date.
inline TDateTime Day(int year, int month, int day)
{
    return QDateToDateTime(QDate(year, month, day));
}

inline QByteArray Line(const QStringList& output, int index)
{
    return Folioviewscript::MarkupLineBytes(output.at(index));
}

inline QByteArray Document(const QStringList& output)
{
    return Folioviewscript::JoinMarkupLines(output);
}

// A plan year of the asset whose months 1, 2, ... write off the amounts in grosze; the
// months after them write off nothing.
inline Qmdataspace::TDepreciationYear* AddPlanYear(Qmdataspace::TFixedAsset& asset, unsigned number,
                                                   std::initializer_list<int64_t> grosze)
{
    Qmdataspace::TDepreciationYear* year = asset.Years()->AddNewTyped();
    year->Year = number;
    unsigned month = 1;
    for (int64_t amount : grosze)
        year->Months()->FindByMonth(month++)->Amount.SetValue(Amount(amount));
    return year;
}

// The cells of every line that is one plain table row, each row's cells in order.
inline QList<QList<QByteArray>> TableRows(const QStringList& output)
{
    QList<QList<QByteArray>> rows;
    for (const QString& line : output) {
        QByteArray row = Folioviewscript::MarkupLineBytes(line);
        if (!row.startsWith("<trow><tcell>") || !row.endsWith("</tcell></trow>"))
            continue;
        row = row.mid(13);
        row.chop(15);
        rows.append(row.replace("</tcell><tcell>", "\x1F").split('\x1F'));
    }
    return rows;
}

class DocumentsFixture : public Outputtest::OutputFixture {
protected:
    static void SetUpTestSuite() { Markuptest::BindTextmorph(); }

    void SetUp() override
    {
        Outputtest::OutputFixture::SetUp();
        FPreviousFactory = TDataObjectFactory::GetCurrent();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        RecreateSettings();
        Settings()->SetCompanyPartnership(true);
        Settings()->SetCompanyFullName(QStringLiteral("Kowalski & Syn <Łódź>"));
        Settings()->SetCompanyVatid(QStringLiteral("525-000-12-34"));
    }

    void TearDown() override
    {
        RecreateSettings();
        if (FPreviousFactory)
            TDataObjectFactory::MakeCurrent(FPreviousFactory);
        Outputtest::OutputFixture::TearDown();
    }

    // The document is well-formed and equals tests/data/<name> byte for byte; when it does
    // not, what was made is left beside the test programs for a diff.
    static void ExpectGolden(const QStringList& output, const QString& name)
    {
        const QByteArray document = Document(output);
        QByteArray errors;
        EXPECT_EQ(Markuptest::XmllintNoout(document, &errors), 0) << errors.toStdString();
        QFile golden(QStringLiteral(QM_TEST_DATA_DIR "/") + name);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray expected = golden.readAll();
        if (document != expected) {
            QFile actual(QStringLiteral(QM_TEST_BIN_DIR "/../tests/") + name + QStringLiteral(".actual"));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(document);
        }
        EXPECT_EQ(document, expected) << name.toStdString();
    }

    // Saves the printout as a PDF on A4 in the printer's orientation; the text pdftotext
    // reads from it (a no-break space read as a blank), and pdfinfo's page size in `pageSize`.
    QString SavedPdfText(const QStringList& output, QString* pageSize = nullptr)
    {
        TPDFParams params;
        InitPDFParams(params);
        params.Orientation = Vcl::Printer()->Orientation() == Vcl::poLandscape ? 1 : 0;
        const QString target = FPdfDir.filePath(QStringLiteral("wydruk.pdf"));
        QFile::remove(target);
        if (!SaveDocumentToPDF(output, target, params, false)) {
            ADD_FAILURE() << "the PDF was not written";
            return QString();
        }
        if (pageSize) {
            const QString info = Testing::RunPdfTool(QStringLiteral("pdfinfo"), {target});
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("Page size:\\s+(\\S+ x \\S+) pts")).match(info);
            *pageSize = match.captured(1);
        }
        return Testing::RunPdfTool(QStringLiteral("pdftotext"), {target, QStringLiteral("-")})
            .replace(QChar(0xA0), u' ');
    }

private:
    TDataObjectFactory* FPreviousFactory = nullptr;
    QTemporaryDir FPdfDir;
};

} // namespace Documentstest
