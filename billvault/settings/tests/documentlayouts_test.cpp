/*
 * Checks the default grids and elements of the document layouts, then how those layouts pass
 * through the settings file. The first tests work on layouts alone: they compare them with lists
 * of expected elements, damage some and watch Verify put the defaults back. The fixture's tests
 * write raw bytes to a file in a temporary folder, load it into TMySettings and look at the
 * layouts it hands out, or save fresh settings and search the bytes. Grids are compared as strings
 * of letters, which a second helper turns back into the matrix keys of the invoice.
 */
#include "billvault/settings/accountingnotetemplate.h"
#include "billvault/settings/documenttemplateitem.h"
#include "billvault/settings/goodsdispatchednotetemplate.h"
#include "billvault/settings/goodsreceivednotetemplate.h"
#include "billvault/settings/interestnotetemplate.h"
#include "billvault/settings/invoicetemplate.h"
#include "billvault/settings/mysettings.h"
#include "billvault/settings/ordertemplate.h"
#include "billvault/settings/remindertemplate.h"
#include "foundation/appsettingsbase.h"
#include "platform/os/ansicodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Owsettings;

namespace {

// These flags are compared with IniFields(), so they state which attributes an element keeps in
// the file, not whether it is printed.
constexpr TDocItemFields kLayoutTestImage = difPrint | difImage | difPrintAsImage;
constexpr TDocItemFields kLayoutTestAll = difText | kLayoutTestImage;

// One expected element: x and y are its first cell, w the number of cells it covers in that row.
struct TLayoutTestItem {
    TDocItemType type;
    TDocAlignment align;
    int x, y, w;
    TDocItemFields fields;
};

// The grid row by row, one letter a cell: the element types as the letters of their codes
// ('.' for an empty cell, 'A' for code 1, 'B' for 2, ...).
QString LayoutTestGrid(const TDocumentTemplate& layout)
{
    QString grid;
    for (int y = 0; y < layout.MatrixHeight(); ++y) {
        for (int x = 0; x < layout.MatrixWidth(); ++x) {
            // Table code 7 gives 'A' + 7 - 1 = 'G', so a table over both columns reads "GG|". The
            // bar closes every row, the last one too, which keeps rows apart when two grids
            // differ.
            const int code = TDocumentTemplate::DocItemCodeToInteger(layout.GetMatrix(x, y));
            grid += code == 0 ? QChar(u'.') : QChar(u'A' + code - 1);
        }
        grid += u'|';
    }
    return grid;
}

// Compares by index, so the expected items must stand in the order in which the layout added them,
// not in grid order. Type, alignment and fields come from the item itself; the position is looked
// up in the matrix by type.
void ExpectLayout(const TDocumentTemplate& layout, std::initializer_list<TLayoutTestItem> items, const char* name)
{
    ASSERT_EQ(layout.MatrixWidth(), 2) << name;
    ASSERT_EQ(layout.MatrixHeight(), 10) << name;
    // A wrong count has to stop the comparison here, or GetItems would be asked for an index the
    // layout does not have. The ASSERT leaves this function only; the calling test goes on with
    // its next layout.
    ASSERT_EQ(layout.ItemCount(), int(items.size())) << name;
    int i = 0;
    for (const TLayoutTestItem& expected : items) {
        // The increment happens here, so the messages below count the items from 1.
        const TDocumentTemplateItem* item = layout.GetItems(i++);
        EXPECT_EQ(item->ItemType(), expected.type) << name << " item " << i;
        EXPECT_EQ(item->Align(), expected.align) << name << " item " << i;
        EXPECT_EQ(item->IniFields(), expected.fields) << name << " item " << i;
        EXPECT_EQ(layout.FindItemMatrixX(expected.type), expected.x) << name << " item " << i;
        EXPECT_EQ(layout.FindItemMatrixY(expected.type), expected.y) << name << " item " << i;
        EXPECT_EQ(layout.FindItemMatrixWidth(expected.type), expected.w) << name << " item " << i;
    }
}

// The first six elements shared by the invoice, the accounting note, the order and both goods
// notes, in the order they are added. The tests pick them by index, so a new entry belongs at the
// end.
const TLayoutTestItem kLayoutTestHead[] = {
    {diDocHeader, taLeftJustify, 0, 0, 1, 0},         {diDateLocation, taRightJustify, 1, 0, 1, 0},
    {diIssuer, taLeftJustify, 0, 1, 1, 0},            {diLogo, taRightJustify, 1, 1, 1, kLayoutTestImage},
    {diRecipient, taLeftJustify, 0, 2, 1, 0},         {diTable, taCenter, 0, 3, 2, 0},
};
// The footer fills row 9, the last one, in every layout checked here, and is the one element that
// keeps a text as well as the image attributes.
constexpr TLayoutTestItem kLayoutTestFooter = {diPageFooter, taCenter, 0, 9, 2, kLayoutTestAll};

TEST(DocumentLayoutsTest, DefaultLayoutsOfEveryKind)
{
    const auto& h = kLayoutTestHead;
    ExpectLayout(TInvoiceTemplate(),
                 {h[0], h[1], h[2], h[3], h[4], h[5], {diRecipientSignature, taLeftJustify, 0, 4, 1, difPrint},
                  {diIssuerSignature, taRightJustify, 1, 4, 1, kLayoutTestImage}, kLayoutTestFooter},
                 "invoice");
    ExpectLayout(TAccountingNoteTemplate(),
                 {h[0], h[1], h[2], h[3], h[4], h[5], {diIssuerSignature, taRightJustify, 1, 4, 1, kLayoutTestImage},
                  kLayoutTestFooter},
                 "accounting note");
    // The three are named objects because the loop keeps their addresses; the casts give the
    // braced list one common pointer type.
    const TOrderTemplate order;
    const TGoodsDispatchedNoteTemplate dispatched;
    const TGoodsReceivedNoteTemplate received;
    for (const TDocumentTemplate* layout : {static_cast<const TDocumentTemplate*>(&order),
                                            static_cast<const TDocumentTemplate*>(&dispatched),
                                            static_cast<const TDocumentTemplate*>(&received)}) {
        // Against the invoice the two signatures have changed columns: the issuer's is at x = 0
        // and the recipient's at x = 1. The recipient's still comes first in the list, as it is
        // added first.
        ExpectLayout(*layout,
                     {h[0], h[1], h[2], h[3], h[4], h[5], {diRecipientSignature, taRightJustify, 1, 4, 1, difPrint},
                      {diIssuerSignature, taLeftJustify, 0, 4, 1, kLayoutTestImage}, kLayoutTestFooter},
                     "order-like");
    }
    ExpectLayout(TReminderTemplate(),
                 {{diIssuer, taLeftJustify, 0, 0, 1, 0},
                  {diDateLocation, taRightJustify, 1, 0, 1, 0},
                  {diLogo, taRightJustify, 0, 1, 1, kLayoutTestImage},
                  {diRecipient, taLeftJustify, 1, 1, 1, 0},
                  {diDocHeader, taCenter, 0, 2, 2, 0},
                  {diForeText, taLeftJustify, 0, 3, 2, difText},
                  {diTable, taCenter, 0, 4, 2, 0},
                  {diAfterText, taLeftJustify, 0, 5, 2, difText},
                  {diStamp, taCenter, 0, 6, 1, kLayoutTestImage},
                  {diIssuerSignature, taRightJustify, 1, 6, 1, kLayoutTestImage},
                  kLayoutTestFooter},
                 "reminder");
    // Unlike the invoice's, the recipient stands in the right column of row 2, which leaves the
    // cell on its left empty. There is no stamp, so the left cell of row 6 is empty as well.
    ExpectLayout(TInterestNoteTemplate(),
                 {{diDocHeader, taLeftJustify, 0, 0, 1, 0},
                  {diDateLocation, taRightJustify, 1, 0, 1, 0},
                  {diIssuer, taLeftJustify, 0, 1, 1, 0},
                  {diLogo, taRightJustify, 1, 1, 1, kLayoutTestImage},
                  {diRecipient, taLeftJustify, 1, 2, 1, 0},
                  {diForeText, taLeftJustify, 0, 3, 2, difText},
                  {diTable, taCenter, 0, 4, 2, 0},
                  {diAfterText, taLeftJustify, 0, 5, 2, difText},
                  {diIssuerSignature, taRightJustify, 1, 6, 1, kLayoutTestImage},
                  kLayoutTestFooter},
                 "interest note");
    // Rows not mentioned stay empty.
    EXPECT_EQ(LayoutTestGrid(TInterestNoteTemplate()), QStringLiteral("BE|CF|.D|LL|GG|MM|.H|..|..|JJ|"));
}

TEST(DocumentLayoutsTest, FreshLayoutsPassTheirChecksAndProliferTheirKind)
{
    // Functions rather than objects, so that each round starts from a layout nobody has touched.
    const std::function<std::unique_ptr<TDocumentTemplate>()> makers[] = {
        [] { return std::make_unique<TInvoiceTemplate>(); },
        [] { return std::make_unique<TReminderTemplate>(); },
        [] { return std::make_unique<TInterestNoteTemplate>(); },
        [] { return std::make_unique<TAccountingNoteTemplate>(); },
        [] { return std::make_unique<TOrderTemplate>(); },
        [] { return std::make_unique<TGoodsDispatchedNoteTemplate>(); },
        [] { return std::make_unique<TGoodsReceivedNoteTemplate>(); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<TDocumentTemplate> layout = make();
        // Through a reference to a polymorphic class typeid yields the type of the object itself.
        // A Prolifer that returned some other kind would be caught by the comparison of the two
        // types below.
        const TDocumentTemplate& made = *layout;
        EXPECT_TRUE(layout->Verify()) << typeid(made).name();
        const std::unique_ptr<TDocumentTemplate> twin = layout->Prolifer();
        const TDocumentTemplate& copy = *twin;
        EXPECT_EQ(typeid(copy), typeid(made));
        EXPECT_EQ(LayoutTestGrid(*twin), LayoutTestGrid(*layout));
    }
}

TEST(DocumentLayoutsTest, BrokenLayoutsFailTheirChecksAndGetTheDefaultsBack)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TDocumentTemplate>()> make;
        std::function<void(TDocumentTemplate&)> damage;
    };
    // Builds a damage function that moves an element to another row, column by column, overwriting
    // what stood there. Moving the reminder's fore text from row 3 to row 1 turns "CE|FD|BB|LL|"
    // into "CE|LL|BB|..|", so the logo and the recipient lose their cells too. The values are
    // captured by copy because the inner function outlives this call.
    const auto moveCells = [](TDocItemType type, int fromY, int toY) {
        return [=](TDocumentTemplate& layout) {
            for (int x = 0; x < layout.MatrixWidth(); ++x) {
                if (layout.GetMatrix(x, fromY) == type) {
                    layout.SetMatrix(x, fromY, diNone);
                    layout.SetMatrix(x, toY, type);
                }
            }
        };
    };
    // Each case damages a fresh layout in one way: an element in a wrong row, one the kind does
    // not have, a full-width element cut to one cell, or no elements at all.
    const Case cases[] = {
        {"reminder fore text a row further up", [] { return std::make_unique<TReminderTemplate>(); },
         moveCells(diForeText, 3, 1)},
        {"reminder after text a row further down", [] { return std::make_unique<TReminderTemplate>(); },
         moveCells(diAfterText, 5, 7)},
        {"interest note stamp added", [] { return std::make_unique<TInterestNoteTemplate>(); },
         [](TDocumentTemplate& layout) { layout.AddItem(diStamp, taCenter, 0, 7, 1, 0); }},
        {"invoice table in one cell", [] { return std::make_unique<TInvoiceTemplate>(); },
         [](TDocumentTemplate& layout) { layout.SetMatrix(1, 3, diNone); }},
        {"invoice logo below the table", [] { return std::make_unique<TInvoiceTemplate>(); },
         moveCells(diLogo, 1, 7)},
        {"order footer in one cell", [] { return std::make_unique<TOrderTemplate>(); },
         [](TDocumentTemplate& layout) { layout.SetMatrix(0, 9, diNone); }},
        {"accounting note signature above the table", [] { return std::make_unique<TAccountingNoteTemplate>(); },
         moveCells(diIssuerSignature, 4, 2)},
        {"goods received note without elements", [] { return std::make_unique<TGoodsReceivedNoteTemplate>(); },
         [](TDocumentTemplate& layout) { layout.ClearItems(); }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TDocumentTemplate> layout = c.make();
        const QString defaultGrid = LayoutTestGrid(*layout);
        // A value other than the default of 15, so that the check after Verify can tell kept
        // spacing from restored spacing.
        layout->DocumentSpacing()->SetTopMargin(33);
        c.damage(*layout);
        // Makes sure the damage took effect, as otherwise the case would prove nothing. The item
        // count is joined to the grid so that a change to either of them is noticed.
        ASSERT_NE(LayoutTestGrid(*layout) + QString::number(layout->ItemCount()),
                  defaultGrid + QString::number(c.make()->ItemCount()))
            << c.name;
        // The first call reports the damage and repairs it in the same step, which is why the
        // second call at the end of the round must return true.
        EXPECT_FALSE(layout->Verify()) << c.name;
        EXPECT_EQ(LayoutTestGrid(*layout), defaultGrid) << c.name;
        EXPECT_EQ(layout->ItemCount(), c.make()->ItemCount()) << c.name;
        EXPECT_EQ(layout->DocumentSpacing()->TopMargin(), 33) << c.name << ": the spacing stays";
        EXPECT_TRUE(layout->Verify()) << c.name;
    }
}

// --- the layouts in the settings file ---------------------------------------------------------

class OwLayoutSettingsTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes the framework skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    QString Path() const { return FDir.filePath(QStringLiteral("ow.ini")); }
    // Takes bytes, not a QString, so that the non-ASCII characters reach the file exactly as the
    // test spells them.
    std::unique_ptr<TMySettings> Loaded(const QByteArray& text)
    {
        QFile file(Path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the text to disk before the settings open the same path.
        file.close();
        auto settings = std::make_unique<TMySettings>();
        settings->LoadFromFile(Path());
        return settings;
    }
    // Saves settings that were never loaded, so the bytes show the defaults. If the file cannot be
    // read the result is empty, and the searches for expected text then fail.
    QByteArray SavedFresh()
    {
        TMySettings settings;
        settings.SaveToFile(Path());
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new folder for each test, removed with the fixture, so no test sees the file of another.
    QTemporaryDir FDir;
};

TEST_F(OwLayoutSettingsTest, DefaultAttributesOfEveryLayout)
{
    TMySettings settings;
    const QString footer = settings.DefaultAdFooter();
    TDocumentTemplate* layouts[] = {settings.InvoiceTemplate(),        settings.ReminderTemplate(),
                                    settings.DemandTemplate(),         settings.InterestNoteTemplate(),
                                    settings.AccountingNoteTemplate(), settings.OrderTemplate(),
                                    settings.GoodsDispatchedNoteTemplate(), settings.GoodsReceivedNoteTemplate()};
    // FindItem gives null for an element a layout does not have, and the results are used
    // unchecked. Only elements that all eight layouts hold may be looked up in this loop.
    for (TDocumentTemplate* layout : layouts) {
        EXPECT_EQ(layout->FindItem(diPageFooter)->Text(), footer);
        EXPECT_TRUE(layout->FindItem(diPageFooter)->Print());
        EXPECT_FALSE(layout->FindItem(diLogo)->Print());
        // By default the signature field is printed, but not as an image, while the logo is not
        // printed at all.
        EXPECT_TRUE(layout->FindItem(diIssuerSignature)->Print());
        EXPECT_FALSE(layout->FindItem(diIssuerSignature)->PrintAsImage());
    }
    EXPECT_FALSE(settings.ReminderTemplate()->FindItem(diStamp)->Print());
    EXPECT_EQ(settings.ReminderTemplate()->FindItem(diForeText)->Text(), settings.DefaultReminderForeText());
    EXPECT_EQ(settings.ReminderTemplate()->FindItem(diAfterText)->Text(), settings.DefaultReminderAfterText());
    // Reminder and demand have the same arrangement but are separate layouts with default texts of
    // their own.
    EXPECT_EQ(settings.DemandTemplate()->FindItem(diAfterText)->Text(), settings.DefaultDemandAfterText());
    EXPECT_EQ(settings.InterestNoteTemplate()->FindItem(diForeText)->Text(), settings.DefaultInterestNoteForeText());
    EXPECT_TRUE(settings.InterestNoteTemplate()->FindItem(diAfterText)->Text().isEmpty());
    EXPECT_TRUE(settings.OrderTemplate()->FindItem(diRecipientSignature)->Print());
}

TEST_F(OwLayoutSettingsTest, FreshSaveWritesTheInvoiceLayoutAndTheLayoutSections)
{
    const QByteArray file = SavedFresh();
    // Each entry is a run of neighbouring lines, so it checks the order of the keys and the line
    // ends as well as the values. The byte F7 stands where the text has a space. The literal is
    // split after \xEA because the letters "ce" that follow would be read as further hex digits of
    // the escape.
    for (const char* text :
         {"AdFooter=Wydruk\xF7z\xF7programu\xF7Ordwell\xF7-\xF7wi\xEA" "cej\xF7informacji\xF7na\xF7www.morvane.example\r\n"
          "PrintAdFooter=1\r\nAdFooterAsImage=0\r\nAdFooterFile=\r\nAdFooterWidth=0\r\nAdFooterHeight=0\r\n"
          "AdFooterQuality=1\r\nAdFooterProportional=1\r\nPrintLogo=0\r\nLogoFile=\r\n",
          "PrintPageBcg=0\r\nPageBcgFileFile=\r\n",
          "PrintIssuerSignature=1\r\nPrintIssuerFacsimile=0\r\nIssuerFacsimileFile=\r\n",
          "PrintRecipientSignature=1\r\nFontName=Arial\r\nFontBaseSize=10\r\n",
          "[INVOICE_MATRIX]\r\nAlignmentCode1=0\r\nAlignmentItem1=2\r\nAlignmentCode2=2\r\nAlignmentItem2=5\r\n",
          "AlignmentCode9=1\r\nAlignmentItem9=10\r\nMatrixItem1=2\r\nMatrixItem2=5\r\nMatrixItem3=3\r\nMatrixItem4=6\r\n"
          "MatrixItem5=4\r\nMatrixItem6=0\r\nMatrixItem7=7\r\nMatrixItem8=7\r\nMatrixItem9=9\r\nMatrixItem10=8\r\n",
          "MatrixItem19=10\r\nMatrixItem20=10\r\n\r\n[COLORS]\r\n",
          "[SPACING]\r\nMarginTop=15\r\nMarginBottom=15\r\nMarginLeft=15\r\nMarginRight=15\r\nVerticalSpacing=200\r\n"
          "Interline=25\r\n",
          "[REMINDERTEMPLATE]\r\nFontName=Arial\r\n",
          "ItemType5=12\r\nItemAlign5=0\r\nItemText5=Szanowni\xF7Pa\xF1stwo,\xFB\xFA\xFB\xFAPrzypominamy",
          "ItemType8=14\r\nItemAlign8=1\r\nItemPrint8=0\r\nItemPrintAsImage8=0\r\nImageFile8=\r\n"}) {
        EXPECT_TRUE(file.contains(text)) << text;
    }
    EXPECT_FALSE(file.contains("ORDERTEMPLATE]")) << "the order layout is not kept";
    // The invoice has nine elements, numbered from 1, so a tenth alignment key must not appear.
    EXPECT_FALSE(file.contains("AlignmentCode10="));
}

TEST_F(OwLayoutSettingsTest, LayoutSectionsLoadClampedAndCheckedLayouts)
{
    // Out-of-range margins and spacings are clamped; a layout whose fore text has moved up
    // fails its check and gets the default elements and the demand's texts back.
    auto settings = Loaded("[REMINDERTEMPLATE]\r\nMarginTop=-70\r\nMarginLeft=12\r\nVerticalSpacing=900\r\n"
                           "Interline=-150\r\n"
                           "[DEMANDTEMPLATE]\r\nMarginRight=51\r\nMtx6=0\r\nMtx7=0\r\nMtx2=12\r\nMtx3=12\r\n"
                           "ItemType0=3\r\nItemAlign0=1\r\nItemType1=5\r\nItemType2=6\r\nItemType3=4\r\n"
                           "ItemType4=2\r\nItemType5=12\r\nItemText5=Inny\xF7tekst\r\n"
                           "[INTERESTNOTETEMPLATE]\r\nItemType0=2\r\nItemType1=5\r\nItemType2=3\r\nItemType3=6\r\n"
                           "ItemType4=4\r\nItemType5=12\r\nItemText5=W\xB3" "asny\xF7tekst\r\n");
    // The sign is dropped before the limit applies: a margin of -70 becomes 70 and then 50. The
    // spacings are stored in hundredths, so 900 means 9 and is cut to 5, and -150 means 1.5 and is
    // cut to 1.
    const TDocumentSpacing& spacing = *settings->ReminderTemplate()->DocumentSpacing();
    EXPECT_EQ(spacing.TopMargin(), 50);
    EXPECT_EQ(spacing.LeftMargin(), 12);
    EXPECT_DOUBLE_EQ(spacing.VertSpacing(), 5);
    EXPECT_DOUBLE_EQ(spacing.Interline(), 1);
    EXPECT_TRUE(settings->ReminderTemplate()->Verify());

    // Cells are numbered from 0, row by row in two columns: Mtx6 and Mtx7 are row 3, where the
    // fore text belongs, and Mtx2 and Mtx3 are row 1, where the file puts it. The check fails, so
    // row, text and the issuer's alignment are the defaults again, while the margin, read as 51
    // and limited to 50, is kept.
    TDocumentTemplate& demand = *settings->DemandTemplate();
    EXPECT_EQ(demand.DocumentSpacing()->RightMargin(), 50);
    EXPECT_EQ(demand.FindItemMatrixY(diForeText), 3);
    EXPECT_EQ(demand.FindItem(diForeText)->Text(), settings->DefaultDemandForeText());
    EXPECT_EQ(demand.FindItem(diAfterText)->Text(), settings->DefaultDemandAfterText());
    EXPECT_EQ(demand.FindItem(diIssuer)->Align(), taLeftJustify) << "the default element, not the loaded one";

    // This layout passes its check, so the text from the file stays. The file has to list items 0
    // to 4 as well, since loading stops at the first missing number and would not reach item 5.
    EXPECT_EQ(settings->InterestNoteTemplate()->FindItem(diForeText)->Text(), QStringLiteral("Własny tekst"));
}

// "MatrixItem" keys for a grid written as LayoutTestGrid shows one.
QByteArray LayoutTestMatrixKeys(const char* grid)
{
    // The reverse of LayoutTestGrid for the invoice, whose cells are numbered from 1: "BE|CF|"
    // gives MatrixItem1=2, MatrixItem2=5, MatrixItem3=3 and MatrixItem4=6.
    QByteArray keys;
    int cell = 0;
    for (const char* c = grid; *c; ++c) {
        // Row bars are skipped before the count goes up, so they take no cell number. An empty
        // cell does take one and is written as 0.
        if (*c == '|')
            continue;
        ++cell;
        keys += "MatrixItem" + QByteArray::number(cell) + '=' + QByteArray::number(*c == '.' ? 0 : *c - 'A' + 1) + "\r\n";
    }
    return keys;
}

TEST_F(OwLayoutSettingsTest, InvoiceLayoutLoadRules)
{
    // One stored matrix, the grid expected after loading, and whether the default elements were
    // used in place of the stored ones.
    struct Case {
        const char* name;
        const char* matrix; // null: no "MatrixItem" keys at all
        const char* grid;
        bool defaults;
    };
    // Row 4 reads "IH": the recipient's signature on the left, the issuer's on the right. The case
    // with swapped signatures has "HI" and is accepted as it stands.
    const char* const defaultGrid = "BE|CF|D.|GG|IH|..|..|..|..|JJ|";
    const Case cases[] = {
        {"no matrix keys", nullptr, defaultGrid, true},
        {"the default grid", defaultGrid, defaultGrid, false},
        {"table in one cell", "BE|CF|D.|G.|IH|..|..|..|..|JJ|", defaultGrid, true},
        {"footer above the table", "BE|CF|D.|JJ|GG|IH|..|..|..|..|", defaultGrid, true},
        {"a stamp the invoice has not", "BE|CF|D.|GG|IH|N.|..|..|..|JJ|", defaultGrid, true},
        {"signatures swapped", "BE|CF|D.|GG|HI|..|..|..|..|JJ|", "BE|CF|D.|GG|HI|..|..|..|..|JJ|", false},
        // The logo again in row 6: only its first cell makes the element; the later one stays.
        {"logo twice", "BE|CF|D.|GG|IH|..|.F|..|..|JJ|", "BE|CF|D.|GG|IH|..|.F|..|..|JJ|", false},
    };
    for (const Case& c : cases) {
        const QByteArray cells = c.matrix ? LayoutTestMatrixKeys(c.matrix) : QByteArray();
        // The only alignment given is for code 7, the table; the header gets none. The other
        // section turns on the logo and the facsimile, which start switched off.
        auto settings = Loaded("[INVOICE_MATRIX]\r\n" + cells + "AlignmentCode1=2\r\nAlignmentItem1=7\r\n"
                               "[DEFAULT_INVOICE]\r\nPrintLogo=1\r\nPrintIssuerFacsimile=1\r\n");
        TDocumentTemplate& invoice = *settings->InvoiceTemplate();
        EXPECT_EQ(LayoutTestGrid(invoice), QString::fromLatin1(c.grid)) << c.name;
        // Nine in every case: the stamp is gone with the rejected matrix, and a repeated logo does
        // not count twice.
        EXPECT_EQ(invoice.ItemCount(), 9) << c.name;
        // The stored alignment is applied whether the matrix was accepted or replaced by the
        // defaults.
        EXPECT_EQ(invoice.FindItem(diTable)->Align(), taRightJustify) << c.name;
        // Shows which way the load went, even where both ways end in the same grid. Without a key
        // the header is centred when the stored matrix is used and left-aligned when the defaults
        // are.
        EXPECT_EQ(invoice.FindItem(diDocHeader)->Align(), c.defaults ? taLeftJustify : taCenter) << c.name;
        EXPECT_TRUE(invoice.FindItem(diLogo)->Print()) << c.name;
        EXPECT_TRUE(invoice.FindItem(diIssuerSignature)->PrintAsImage()) << c.name;
        EXPECT_EQ(invoice.FindItem(diPageFooter)->Text(), settings->DefaultAdFooter()) << c.name;
    }
}

TEST_F(OwLayoutSettingsTest, EarlierDefaultFootersBecomeTheCurrentOne)
{
    const QStringList& earlier = TMySettings::EarlierDefaultAdFooters();
    ASSERT_EQ(earlier.size(), 23);
    // removeDuplicates returns how many entries it took out, so 0 means they all differ. It
    // changes the list, hence the copy.
    EXPECT_EQ(QStringList(earlier).removeDuplicates(), 0);
    const QString own = QStringLiteral("Biuro \"Rachmistrz\" zaprasza");
    // Both ends of the list, a text of the user's own and an empty one.
    for (const QString& stored : {earlier.first(), earlier.last(), own, QString()}) {
        // Encoded the way the file keeps it: special characters first, then the ANSI bytes.
        auto settings = Loaded("[DEFAULT_INVOICE]\r\nAdFooter="
                               + Platform::StringToAnsi(TAppSettingsBase::EncodeSpecialChars(stored)) + "\r\n");
        // Only a footer on the list is exchanged for the current default; another text has to come
        // back just as it was stored.
        const QString expected = earlier.contains(stored) ? settings->DefaultAdFooter() : stored;
        EXPECT_EQ(settings->InvoiceTemplate()->FindItem(diPageFooter)->Text(), expected) << qPrintable(stored);
    }
}

TEST_F(OwLayoutSettingsTest, TheOrderLayoutAlwaysHasItsDefaults)
{
    // The order's section would move the margin to 40 and empty the top left cell if it were read.
    // The same margin in the section of the goods dispatched note is the counter-check that such a
    // key does work elsewhere.
    auto settings = Loaded("[ORDERTEMPLATE]\r\nMarginTop=40\r\nMtx0=0\r\nItemType9=10\r\nItemText9=x\r\n"
                           "[GOODSDISPATCHEDNOTETEMPLATE]\r\nMarginTop=40\r\n");
    EXPECT_EQ(settings->OrderTemplate()->DocumentSpacing()->TopMargin(), 15);
    EXPECT_EQ(LayoutTestGrid(*settings->OrderTemplate()), LayoutTestGrid(TOrderTemplate()));
    EXPECT_EQ(settings->OrderTemplate()->FindItem(diPageFooter)->Text(), settings->DefaultAdFooter());
    EXPECT_EQ(settings->GoodsDispatchedNoteTemplate()->DocumentSpacing()->TopMargin(), 40);
}

} // namespace
