#pragma once
// One month of the revenue-and-expense book as landscape pages: the month's title and the page
// number in the top margin, the three head rows of the book's table, as many entries as fit and
// the page's three summary rows (page sum, carried over, since the start of the year).
//
// Rows wrap inside their cells, so their heights are not known in advance. Make therefore
// writes the whole month once as a single table, has the renderer lay it out on the printer's
// sheet, reads every row's height back from the renderer's node tree, and then writes the final
// markup with one unbreakable block per page, breaking the pages itself from those heights.
#include "foundation/currency.h"
#include "printing/documents/designeddocumentscript.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Qmdataspace {
class TBookItem;
class TBookMonth;
} // namespace Qmdataspace

class TBookMonthScript : public TDesignedDocumentScript {
public:
    // An entry with its measured row height, in the renderer's unit of length.
    using TRowHeight = std::pair<Qmdataspace::TBookItem*, std::int32_t>;

    TBookMonthScript();
    ~TBookMonthScript() override;

    // Clears `output` and fills it with the month's markup. Sets the application's printer to
    // landscape (it stays so). When the rows cannot be measured, or an entry is taller than
    // the room a page keeps for entries, the output is left empty, with no message and no
    // exception.
    void Make(QStringList& output) override;
    void LoadPageLayout(const TMySettings& settings) override;

    // The head of the table: its columns, then the three head rows "hdr1" to "hdr3".
    virtual void GenerateTableHead();
    // One entry's row, named "item" and the number.
    virtual void GenerateItemRow(Qmdataspace::TBookItem* item, std::uint32_t number);
    // The page sum, the carry-over and the total since the start of the year, in that order;
    // while measuring, the month's figures, else those of the page running from `first` to
    // `last` (either absent: a page without entries).
    virtual void GenerateSummaryRows(Qmdataspace::TBookItem* first, Qmdataspace::TBookItem* last);
    // The body: while measuring, the whole month as one table; else the pages.
    virtual void GeneratePages();
    // Walks the renderer's node tree from `node` down and adds what it measured: the head rows,
    // the summary rows, the entry rows and the usable height of a page.
    virtual void CollectMeasurements(std::uint32_t object, std::uint32_t node);
    // The two grid classes of the book's table.
    void DefineStyles();

    Qmdataspace::TBookMonth* BookMonth() const { return FBookMonth; }
    // Not owned; must be set before Make.
    void SetBookMonth(Qmdataspace::TBookMonth* month) { FBookMonth = month; }
    bool Measuring() const { return FMeasuring; }
    std::int32_t HeadHeight() const { return FHeadHeight; }
    std::int32_t SummaryHeight() const { return FSummaryHeight; }
    std::int32_t BodyHeight() const { return FBodyHeight; }
    const std::vector<TRowHeight>& RowHeights() const { return FRowHeights; }

protected:
    Qmdataspace::TBookMonth* FBookMonth = nullptr;
    bool FMeasuring = false;
    std::int32_t FHeadHeight = 0;
    std::int32_t FSummaryHeight = 0;
    std::int32_t FBodyHeight = 0;
    std::vector<TRowHeight> FRowHeights;

private:
    struct TToDateTotals;

    // The two passes of Make; the first lays the month out with the renderer.
    void WriteMeasuringPass();
    void Measure();
    void WritePagedPass();
    // The title and page-number blocks in the top margin of every page.
    QByteArray PageHead() const;
    // 1 or 2: the column layout of the printed month, 0 for none.
    int ColumnLayout() const;
    // An entry's total of a book account from the start of the year, as the entry computes it.
    Currency EntryToDate(const Qmdataspace::TBookItem* item, unsigned kind,
                         Currency (Qmdataspace::TBookItem::*toDate)() const) const;

    // While the pages are written: the year-to-date totals of the month's entries, computed
    // once. Each entry's own figure walks the book, which a page's summary rows would otherwise
    // repeat for every page.
    std::unique_ptr<TToDateTotals> FToDateTotals;
};
