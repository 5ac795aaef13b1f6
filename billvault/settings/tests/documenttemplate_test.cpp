/*
 * Exercises the behaviour common to all document templates through a small subclass with a grid of
 * two columns and ten rows. The tests place and find elements, convert codes, and write a layout
 * to an ini section held in memory and read it back. Others cover copying, the two ways of
 * restoring defaults and the correction of file paths. Most build their layouts afresh, but the
 * path test changes the current folder and a static program path, and resets both at its end.
 */
#include "billvault/settings/documenttemplate.h"
#include "foundation/dbsafememinifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Owsettings;

namespace {

// A layout of two columns and ten rows; with defaults it holds a header over both columns in
// row 0 and a left-aligned table in row 3.
class TDocTemplateTwoByTen : public TDocumentTemplate {
public:
    // The flag is initialised before the body runs, and the call below depends on it. Within the
    // constructor the call reaches this class's version.
    explicit TDocTemplateTwoByTen(bool withDefaults) : FWithDefaults(withDefaults) { InitializeDefaultMatrix(); }
    void InitializeDefaultMatrix() override
    {
        // Only the first call sets the size; a repeated one finds a width of 2 and goes straight
        // to the elements.
        if (MatrixWidth() == 0)
            SetMatrixSize(2, 10);
        if (!FWithDefaults)
            return;
        // The order gives the item numbers used in the ini keys: 0 is the header, 1 the table, 2
        // the logo. The last argument decides which attributes are stored, and for the table that
        // is none.
        AddItem(diDocHeader, taCenter, 0, 0, 2, difText | difPrint);
        AddItem(diTable, taLeftJustify, 0, 3, 2, 0);
        AddItem(diLogo, taRightJustify, 1, 1, 1, difImage | difPrintAsImage);
    }
    std::unique_ptr<TDocumentTemplate> Prolifer() const override
    {
        return std::make_unique<TDocTemplateTwoByTen>(FWithDefaults);
    }
    // Any arrangement passes, so the tests may place elements where no real document would allow
    // them.
    bool Verify() override { return true; }

private:
    bool FWithDefaults;
};

TEST(DocumentTemplateTest, AddItemPlacesOnlyRunsThatFitAnEmptyMatrix)
{
    TDocTemplateTwoByTen layout(false);
    ASSERT_EQ(layout.MatrixWidth(), 2);
    ASSERT_EQ(layout.MatrixHeight(), 10);
    EXPECT_EQ(layout.EmptyMatrixRowCount(), 10);

    struct Case {
        const char* name;
        TDocItemType type;
        int x, y, width;
        bool placed;
    };
    // The cases share one layout and build on each other: the second table is refused because the
    // first is in place. The logo can still be placed in the fifth case because its two earlier
    // tries left nothing behind. Width 2 from column 1 would need column 2, and the grid ends at
    // column 1.
    const Case cases[] = {
        {"table over both columns of row 3", diTable, 0, 3, 2, true},
        {"a second table", diTable, 0, 5, 1, false},
        {"logo reaching a third column", diLogo, 1, 2, 2, false},
        {"logo below the last row", diLogo, 0, 10, 1, false},
        {"logo with width 0 counts as 1", diLogo, 1, 2, 0, true},
        {"stamp left of the grid", diStamp, -1, 0, 1, false},
    };
    for (const Case& c : cases) {
        TDocumentTemplateItem* item = layout.AddItem(c.type, taCenter, c.x, c.y, c.width, difText);
        EXPECT_EQ(item != nullptr, c.placed) << c.name;
    }
    EXPECT_EQ(layout.ItemCount(), 2);
    EXPECT_EQ(layout.GetMatrix(0, 3), diTable);
    EXPECT_EQ(layout.GetMatrix(1, 3), diTable);
    EXPECT_EQ(layout.GetMatrix(1, 2), diLogo);
    EXPECT_EQ(layout.GetMatrix(0, 2), diNone);
    // Only rows 2 and 3 hold anything, which leaves 8 of 10; a half-filled row counts as used.
    EXPECT_EQ(layout.EmptyMatrixRowCount(), 8);
    const TDocumentTemplateItem* table = layout.FindItem(diTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Align(), taCenter);
    EXPECT_EQ(table->IniFields(), difText);
    // Printing is on although difPrint was not passed: the flags choose what is stored, not the
    // starting value.
    EXPECT_TRUE(table->Print());
    EXPECT_EQ(table->DocumentTemplate(), &layout);
}

TEST(DocumentTemplateTest, FindsTheCellsOfAnItem)
{
    TDocTemplateTwoByTen layout(true);
    EXPECT_EQ(layout.FindItemMatrixWidth(diDocHeader), 2);
    EXPECT_EQ(layout.FindItemMatrixX(diLogo), 1);
    EXPECT_EQ(layout.FindItemMatrixY(diLogo), 1);
    // An element without cells has width 0 and position -1, since 0 is a valid column and row.
    EXPECT_EQ(layout.FindItemMatrixWidth(diStamp), 0);
    EXPECT_EQ(layout.FindItemMatrixX(diStamp), -1);
    EXPECT_EQ(layout.FindItemMatrixY(diStamp), -1);
    EXPECT_EQ(layout.FindItem(diStamp), nullptr);
}

TEST(DocumentTemplateTest, CodeConversions)
{
    EXPECT_EQ(TDocumentTemplate::AlignmentCodeToInteger(taLeftJustify), 0);
    EXPECT_EQ(TDocumentTemplate::AlignmentCodeToInteger(taCenter), 1);
    EXPECT_EQ(TDocumentTemplate::AlignmentCodeToInteger(taRightJustify), 2);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(0), taLeftJustify);
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(2), taRightJustify);
    // An unknown alignment falls back to centred, while an unknown element code, above 14 or
    // negative, becomes diNone.
    EXPECT_EQ(TDocumentTemplate::IntegerToAlignmentCode(7), taCenter);
    EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(14), diStamp);
    EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(15), diNone);
    EXPECT_EQ(TDocumentTemplate::IntegerToDocItemCode(-1), diNone);
    EXPECT_EQ(TDocumentTemplate::DocItemCodeToInteger(diTable), 7);
}

TEST(DocumentTemplateTest, SpacingIsWrittenInHundredthsAndStableOverReload)
{
    struct Case {
        double vertical, interline;
        int verticalKey, interlineKey;
    };
    // 2.001 and 0.259 keep the rounding up and down; 1.1 and 0.29, a hair off a whole number
    // of hundredths as doubles, write their own hundredths.
    const Case cases[] = {{2.001, 0.259, 201, 25}, {1.1, 0.29, 110, 29}, {2.0, 0.25, 200, 25}, {0.57, 0.57, 57, 57}};
    // 2.001 is 200.1 hundredths and goes up to 201; 0.259 is 25.9 and goes down to 25. As doubles,
    // 1.1 * 100 lies just above 110 and 0.29 * 100 just below 29, so plain rounding up or down
    // would write 111 and 28.
    for (const Case& c : cases) {
        TDocTemplateTwoByTen layout(false);
        layout.DocumentSpacing()->SetVertSpacing(c.vertical);
        layout.DocumentSpacing()->SetInterline(c.interline);
        TDBSafeMemIniFile ini{QString()};
        layout.WriteToIni(ini, QStringLiteral("T"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("T"), QStringLiteral("VerticalSpacing"), -1), c.verticalKey) << c.vertical;
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("T"), QStringLiteral("Interline"), -1), c.interlineKey) << c.interline;

        TDocTemplateTwoByTen reloaded(false);
        reloaded.LoadFromIni(ini, QStringLiteral("T"));
        TDBSafeMemIniFile again{QString()};
        reloaded.WriteToIni(again, QStringLiteral("T"));
        // Saving what was just loaded must give the same bytes, or the spacing would creep a
        // little with each load and save.
        EXPECT_EQ(again.ToBytes(), ini.ToBytes()) << c.vertical;
    }
}

TEST(DocumentTemplateTest, LoadCorrectsSpacingAndFont)
{
    TDBSafeMemIniFile ini{QString()};
    ini.SetBytes("[T]\r\nMarginTop=-20\r\nMarginLeft=70\r\nVerticalSpacing=800\r\nInterline=-150\r\n"
                 "FontFace=1\r\nFontBaseSize=0\r\nCellTextBold=1\r\nHeaderTextBold=0\r\n");
    TDocTemplateTwoByTen layout(false);
    // Set before loading to show what the keys leave alone. The bold key adds bold, italic
    // survives as the section has no key for it, and strikeout is gone afterwards.
    layout.DocumentFont()->SetCellTextStyle(fsStrikeOut | fsItalic);
    layout.LoadFromIni(ini, QStringLiteral("T"));
    const TDocumentSpacing* spacing = layout.DocumentSpacing();
    // A negative margin loses its sign, one above 50 is cut to 50, and one without a key keeps its
    // default of 15.
    EXPECT_EQ(spacing->TopMargin(), 20);
    EXPECT_EQ(spacing->LeftMargin(), 50);
    EXPECT_EQ(spacing->BottomMargin(), 15);
    EXPECT_DOUBLE_EQ(spacing->VertSpacing(), 5);
    EXPECT_DOUBLE_EQ(spacing->Interline(), 1);
    const TDocumentFont* font = layout.DocumentFont();
    // With no font name in the section, the number under FontFace selects the font. A base size of
    // 0 is replaced by 10.
    EXPECT_EQ(font->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font->BaseSize(), 10u);
    EXPECT_EQ(font->CellTextStyle(), fsBold | fsItalic);
    EXPECT_EQ(font->HeaderTextStyle(), 0);
    EXPECT_EQ(font->OuterHeaderTextStyle(), fsBold);
}

TEST(DocumentTemplateTest, SectionRoundTripsItemsColoursAndCells)
{
    TDocTemplateTwoByTen source(true);
    // Quotes, a line break, a dash and Polish letters are the characters most likely to be lost on
    // the way through an ini line.
    source.FindItem(diDocHeader)->SetText(QStringLiteral("Faktura \"VAT\"\r\nnr 1 – zażółć"));
    source.FindItem(diDocHeader)->SetPrint(false);
    source.FindItem(diLogo)->SetPrintAsImage(true);
    source.FindItem(diLogo)->Image()->SetPath(QStringLiteral("/srv/ow/logo.bmp"));
    source.FindItem(diLogo)->Image()->SetWidth(120);
    source.DocumentColors()->SetLines(0x00336699);
    source.DocumentFont()->SetName(QStringLiteral("Verdana"));
    source.DocumentFont()->SetOuterTextStyle(fsUnderline);
    // Gives the header a second place; cell 9 * 2 + 0 = 18 is the Mtx18 looked for below.
    source.SetMatrix(0, 9, diDocHeader);

    TDBSafeMemIniFile ini{QString()};
    source.WriteToIni(ini, QStringLiteral("T"));
    // Colours are written as decimal numbers: 0x336699 is 3368601.
    EXPECT_EQ(ini.ReadString(QStringLiteral("T"), QStringLiteral("Lines"), QString()), QStringLiteral("3368601"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("T"), QStringLiteral("Mtx18"), -1), int(diDocHeader));
    // Item 1 is the table, which was added without difText and so has no text key.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("T"), QStringLiteral("ItemText1")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("T"), QStringLiteral("FontFace")));

    // Starts with the same elements as the source, because loading fills items that exist and adds
    // none.
    TDocTemplateTwoByTen target(true);
    target.LoadFromIni(ini, QStringLiteral("T"));
    EXPECT_EQ(target.FindItem(diDocHeader)->Text(), QStringLiteral("Faktura \"VAT\"\r\nnr 1 – zażółć"));
    EXPECT_FALSE(target.FindItem(diDocHeader)->Print());
    EXPECT_TRUE(target.FindItem(diLogo)->PrintAsImage());
    EXPECT_EQ(target.FindItem(diLogo)->Image()->Path(), QStringLiteral("/srv/ow/logo.bmp"));
    EXPECT_EQ(target.FindItem(diLogo)->Image()->Width(), 120u);
    EXPECT_EQ(target.DocumentColors()->Lines(), 0x00336699u);
    EXPECT_EQ(target.DocumentFont()->Name(), QStringLiteral("Verdana"));
    EXPECT_EQ(target.DocumentFont()->OuterTextStyle(), fsUnderline);
    EXPECT_EQ(target.GetMatrix(0, 9), diDocHeader);
}

TEST(DocumentTemplateTest, ItemsLoadUntilTheFirstMissingNumberAndNeverGrow)
{
    TDBSafeMemIniFile ini{QString()};
    ini.SetBytes("[T]\r\nItemType0=2\r\nItemAlign0=2\r\nItemType1=14\r\nItemAlign1=0\r\n"
                 "ItemType2=7\r\nItemAlign2=1\r\nItemType4=6\r\nItemAlign4=0\r\n");
    // Item 0 turns the header to the right and item 2 centres the table. Item 1 is a stamp, which
    // this layout does not have, so it is passed over without ending the loop. Number 3 is
    // missing, so the logo under number 4 is never reached and keeps its own alignment.
    TDocTemplateTwoByTen layout(true);
    layout.LoadFromIni(ini, QStringLiteral("T"));
    EXPECT_EQ(layout.ItemCount(), 3);
    EXPECT_EQ(layout.FindItem(diDocHeader)->Align(), taRightJustify);
    EXPECT_EQ(layout.FindItem(diTable)->Align(), taCenter);
    EXPECT_EQ(layout.FindItem(diLogo)->Align(), taRightJustify) << "item 4 lies past the gap at 3";
    EXPECT_EQ(layout.FindItem(diStamp), nullptr);
}

TEST(DocumentTemplateTest, CopyAndRestoreDefaultLayout)
{
    TDocTemplateTwoByTen source(true);
    source.FindItem(diTable)->SetText(QStringLiteral("pozycje"));
    source.FindItem(diTable)->SetAlign(taRightJustify);
    source.SetMatrix(1, 5, diTable);
    source.DocumentSpacing()->SetTopMargin(30);
    source.SetPrintBackground(true);

    TDocTemplateTwoByTen copy(true);
    copy.Copy(source);
    EXPECT_EQ(copy.ItemCount(), 3);
    EXPECT_EQ(copy.FindItem(diTable)->Text(), QStringLiteral("pozycje"));
    // The copied item must name its new layout as its owner, not the source.
    EXPECT_EQ(copy.FindItem(diTable)->DocumentTemplate(), &copy);
    EXPECT_EQ(copy.GetMatrix(1, 5), diTable);
    EXPECT_EQ(copy.DocumentSpacing()->TopMargin(), 30);
    EXPECT_TRUE(copy.PrintBackground());

    // The milder of the two resets: cells and alignment return to the defaults, but the texts
    // stay.
    copy.RestoreDefaultLayout();
    EXPECT_EQ(copy.GetMatrix(1, 5), diNone);
    EXPECT_EQ(copy.FindItem(diTable)->Align(), taLeftJustify);
    EXPECT_EQ(copy.FindItem(diTable)->Text(), QStringLiteral("pozycje"));

    // This one replaces the elements themselves, so the text is gone too; the margin is kept, as
    // spacing is no part of the elements.
    copy.RestoreDefaultItems();
    EXPECT_EQ(copy.ItemCount(), 3);
    EXPECT_TRUE(copy.FindItem(diTable)->Text().isEmpty());
    EXPECT_EQ(copy.DocumentSpacing()->TopMargin(), 30);
}

TEST(DocumentTemplateTest, CorrectFilePathMovesOnlyMissingWindowsPathsToTheProgramDrive)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Remembered so that the working folder can be put back at the end, before the temporary
    // folder is removed.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Relative names that look like Windows paths stand for files on drives C and E.
    for (const char* name : {"C:\\Dane\\logo.bmp", "E:\\Dane\\own.bmp"}) {
        QFile f(QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder is no file: a folder of the name on E does not hold the path there, and one on C
    // is not taken.
    QFile onC(QStringLiteral("C:\\Dane\\folder.bmp"));
    ASSERT_TRUE(onC.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("E:\\Dane\\folder.bmp")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("C:\\Dane\\tlo.bmp")));
    // Drive C of this path is the one on which missing files are looked for.
    TDocumentTemplate::SetHostExecutablePath(QStringLiteral("C:\\Program Files\\Ordwell\\ow.exe"));
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"E:\\Dane\\logo.bmp", "C:\\Dane\\logo.bmp"},     // missing on E, present on C
        {"E:\\Dane\\own.bmp", "E:\\Dane\\own.bmp"},       // present: never changed
        {"D:\\Dane\\brak.bmp", "D:\\Dane\\brak.bmp"},     // missing on both
        {"/srv/Dane/logo.bmp", "/srv/Dane/logo.bmp"},     // POSIX paths stay
        {"E:\\Dane\\folder.bmp", "C:\\Dane\\folder.bmp"}, // a folder on E, the file on C
        {"D:\\Dane\\tlo.bmp", "D:\\Dane\\tlo.bmp"},       // only a folder on C
        {"", ""},
    };
    for (const Case& c : cases) {
        // CorrectFilePath changes its argument in place, so each case gets a string of its own.
        QString path = QString::fromLatin1(c.path);
        TDocumentTemplate::CorrectFilePath(path);
        EXPECT_EQ(path, QString::fromLatin1(c.expected)) << c.path;
    }
    // A program on a POSIX path has no drive to offer.
    TDocumentTemplate::SetHostExecutablePath(QStringLiteral("/usr/bin/qm"));
    // The same path that was moved to drive C in the first case now stays as it is.
    QString path = QStringLiteral("E:\\Dane\\logo.bmp");
    TDocumentTemplate::CorrectFilePath(path);
    EXPECT_EQ(path, QStringLiteral("E:\\Dane\\logo.bmp"));
    // The path is static and would carry over into later tests in this process.
    TDocumentTemplate::SetHostExecutablePath(QString());
    QDir::setCurrent(previous);
}

} // namespace
