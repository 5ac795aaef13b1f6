#pragma once
// The grid of every list window: the rows of a select query's result in a virtual list view.
// The frame decides which result columns become list columns, which rows are visible and in
// which order, what each cell shows (display texts prepared once per load), how rows are
// drawn with an optional check box, which rows are selected or marked, and totals the selected
// rows under their columns. List item i always shows Rows[i].
#include "datacore/commoncontainer.h"
#include "datacore/largeset.h"
#include "platform/vcl/form.h"
#include "platform/vcl/virtuallistview.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QStyleOptionViewItem;
class TListFilter;
class TListFilterBaseFrame;
class TListSearch;
class TListSearchFrame;
class TSelectField;
class TSelectQuery;
class TSelectRecord;
class TSelectResult;

namespace Vcl {
class TImageList;
class TPanel;
class TTimer;
class TPopupMenu;
} // namespace Vcl

// How a list is written as a CSV file: the CSV export dialog fills it.
struct TSelectResultFrameCsvSettings {
    // Only the selected rows; otherwise every visible row.
    bool SelectedOnly = false;
    // The result column numbers written; empty: every column of the result, hidden ones too.
    TColsRange Columns;
    char Separator = ';';
    char DecimalSeparator = ',';
    // A date pattern of FormatDateTime ("yyyy-mm-dd", "DD/MM/YYYY" ...): "/" is the regional
    // date separator.
    QByteArray DateFormat;
    // The file's character set, as the character-set frame codes it.
    int Charset = 0;
    bool WithHeader = true;
};

class TSelectResultFrame : public Vcl::TFrame {
    VCL_CLASS(TSelectResultFrame)
public:
    // One summed column's cell under the grid.
    class TSumCell {
    public:
        virtual ~TSumCell();
        Vcl::TPanel* Panel = nullptr; // owned
        int Column = 0;
        int Type = 0;
    };

    // What a list item shows: the caption (first column) and the sub-items of the others, and
    // the pictures of the state and small image lists in front of the caption (-1: none).
    struct TListItem {
        int Index = -1;
        TSelectRecord* Data = nullptr;
        QString Caption;
        QStringList SubItems;
        int StateIndex = -1;
        int ImageIndex = -1;
    };

    using TFrameEvent = std::function<void(TSelectResultFrame* frame)>;
    using TCompareRowsEvent = std::function<void(TSelectRecord* row1, TSelectRecord* row2, int& result)>;
    using TDrawCellEvent =
        std::function<void(TSelectResultFrame* frame, TSelectField* field, bool& defaultDraw,
                           const QStyleOptionViewItem& state, QPainter& canvas, const QRect& cell, const QString& text)>;
    using TCanFormatCellEvent =
        std::function<void(TSelectResultFrame* frame, TSelectResult* result, int row, int column, bool& format)>;
    using TItemFilledEvent = std::function<void(TSelectResultFrame* frame, TListItem& item)>;
    using TBeforeSumsEvent = std::function<void(TSelectResultFrame* frame, bool& sum)>;
    using TSumCellEvent = std::function<void(TSelectResultFrame* frame, int column, bool& sum)>;
    using TSumFieldEvent = std::function<void(TSelectResultFrame* frame, TSelectField* field, bool& sum)>;
    using TListClickEvent = std::function<void(Vcl::TVirtualListView* list)>;
    using TListKeyEvent = std::function<void(Vcl::TVirtualListView* list, int key, Qt::KeyboardModifiers shift)>;

    explicit TSelectResultFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TSelectResultFrame() override;

    // Components of the form.
    Vcl::TVirtualListView* List;
    Vcl::TPanel* SumPanel;
    Vcl::TTimer* ResizeTimer;

    // Configuration, set by the owning window before the first load.
    TSelectQuery* Query = nullptr; // not owned
    int IdColumn = 0;
    int TypeColumn = 0;
    bool ShowIdColumn = false;
    TColsRange HiddenColumns;
    bool ClientSort = false;
    bool AutoAlign = false;
    bool RowNumbers = false;
    bool MarksEnabled = false;
    bool HighlightSelection = true;
    bool SumsEnabled = false;
    uint16_t SummedTypes = 1u << 5; // property type codes 0..12, one bit each; Currency
    TColsRange SummedColumns;       // {0}: every column of a summed type
    // Spreadsheet-style filter buttons on the column headers; a change counts at the next load.
    bool HeaderFiltersEnabled = false;
    TColsRange NoHeaderFilterColumns;

    // State.
    int SortColumn = 0;
    int SortIndex = -1;
    bool Ascending = true;
    std::vector<TSelectRecord*> Rows; // the visible rows in display order; owned by the result
    std::vector<int> ColumnNumbers;
    std::vector<double> WidthFractions;
    std::vector<Vcl::TAlignment> Alignments;
    std::vector<int> Decimals;
    CommonContainer<TSumCell> SumCells; // owning
    // The client-side filters in the order they were added. Not owning: the frame frees a
    // filter when it removes it and at its destruction, a header filter with its window.
    CommonContainer<TListFilter> Filters;
    TListSearch* Search;                // owned
    TListSearchFrame* SearchFrame = nullptr;
    bool SearchAttached = false;
    bool Filling = false;
    bool Busy = false;
    bool Resizing = false;
    int WidthBeforeResize = 0;

    // Event closures.
    TFrameEvent OnRowDblClick;
    TFrameEvent OnSelectionChanged;
    TFrameEvent OnRowsChanged;
    TFrameEvent OnBeforeSort;
    TFrameEvent OnAfterSort;
    TListClickEvent OnListClick;
    TListKeyEvent OnListKeyUp;
    TCompareRowsEvent OnCompareRows;
    TDrawCellEvent OnDrawCell;
    TCanFormatCellEvent OnCanFormatCell;
    TItemFilledEvent OnItemFilled;
    TBeforeSumsEvent OnBeforeSums;
    TSumCellEvent OnSumCell;
    TSumFieldEvent OnSumField;

    // Selection and marks (read only).
    virtual int GetSelectedCount();
    virtual TSelectRecord* GetSelectedObject(int i);
    // Ids are unsigned 32-bit numbers; 0 without an id column or out of range.
    virtual uint32_t GetSelectedObjectId(int i);
    virtual int GetMarkedCount();
    virtual TSelectRecord* GetMarkedObject(int i);
    virtual uint32_t GetMarkedObjectId(int i);

    // Columns and rows.
    virtual void FillItemCells(TListItem& item);
    virtual void CreateColumns();
    virtual int StoreColumnWidths();
    virtual void ScaleColumnWidths();
    virtual int StoreColumnAlignments();
    virtual int ApplyColumnAlignments();
    virtual void BuildVisibleRows();
    virtual void FillRows();
    virtual bool GetMultiSelect();
    virtual void SetMultiSelect(bool multiSelect);
    virtual void SetPopupMenu(Vcl::TPopupMenu* menu);
    virtual int GetRowCount();
    virtual int GetColumnId(int index);
    virtual QFont GetListFont();
    virtual void SetListFontColor(const QColor& color);
    virtual void SortByColumn(int column);
    virtual bool GetColumnClick();
    virtual void SetColumnClick(bool columnClick);
    virtual void SetDrawCellHandler(TDrawCellEvent handler);
    virtual void CreateSumPanel();
    virtual void LayoutSumCells();
    virtual void UpdateSums();
    virtual QColor FontColorToRgb(const QColor& color);
    virtual QString FormatNumber(const QString& text, int decimals);
    virtual void PrepareDisplayTexts();
    virtual bool HasRowNumberColumn();
    virtual void RenumberRows();
    virtual int GetVisibleColumnCount();
    virtual void QuickSortRows(int first, int last);
    virtual void SortRows();
    virtual int CompareByColumn(TSelectRecord* row1, TSelectRecord* row2);
    virtual void DoSelectionChanged();
    virtual void DoListClick();
    virtual void DoRowsChanged();
    virtual void DoBeforeSort();
    virtual void DoAfterSort();
    virtual void SetStateImages(Vcl::TImageList* images);
    virtual Vcl::TImageList* GetStateImages();
    virtual void SetSmallImages(Vcl::TImageList* images);
    virtual Vcl::TImageList* GetSmallImages();
    virtual void SetLargeImages(Vcl::TImageList* images);
    virtual Vcl::TImageList* GetLargeImages();
    virtual bool CanFormatCell(TSelectResult* result, int row, int column);
    virtual void SetAllMarks(bool marked);
    virtual void DrawCheckBox(QPainter& canvas, const QRect& rect, bool marked);
    virtual void LoadResult();
    virtual void RefreshResult(bool keepResult);
    virtual void SelectAll();
    virtual void UnselectAll();
    virtual void MarkAllRows();
    virtual void UnmarkAllRows();
    virtual void AttachSearch(TListSearchFrame* searchFrame, bool attached);
    virtual void SelectObjectById(uint32_t id);
    virtual void SelectOnlyRow(TSelectRecord* row);
    virtual void SelectOnlyRowAt(int index);
    virtual void AddObjectToSelection(uint32_t id);
    virtual void AddRowToSelection(TSelectRecord* row);
    virtual void AddRowAtToSelection(int index);
    virtual void SwapRowObjects(TSelectRecord* row1, TSelectRecord* row2);
    virtual void SwapRows(int index1, int index2);
    virtual bool IsRowSelected(int index);
    virtual bool IsObjectSelected(TSelectRecord* row);
    virtual bool IsRowAtMarked(int index);
    virtual bool IsMarked(TSelectRecord* row);
    virtual void ClearSelection();
    virtual int IndexOfRow(TSelectRecord* row);
    virtual void SetColumnWidthFractions(const std::vector<double>* fractions);
    virtual void SetColumnAlignments(const std::vector<Vcl::TAlignment>* alignments);
    virtual void SetColumnDecimals(const std::vector<int>* decimals);
    virtual void SetAllColumnDecimals(int decimals, int count);
    virtual void GetColumnWidthFractions(std::vector<double>& fractions);
    virtual void GetColumnAlignments(std::vector<Vcl::TAlignment>& alignments);
    virtual void GetColumnDecimals(std::vector<int>& decimals);
    virtual double SumColumn(int column, bool selectedOnly);
    virtual void SortBy(int column);
    virtual void SetSortColumn(int column, bool ascending);
    virtual void SetVisibleColumns(const TColsRange& visible);
    virtual void FitColumnsToWidth();
    virtual void StopResizeTimer();
    virtual TSelectRecord* GetRow(int index);
    virtual void RecalcSums();
    virtual void DeleteRow(TSelectRecord* row);
    virtual void ClearItems();

    // Client-side filters. A filter window's change rebuilds the visible rows at once.
    virtual void AddFilter(int column, int kind, TListFilterBaseFrame* window, uint8_t group);
    virtual void RemoveFilter(int column);
    virtual TListFilter* FindFilter(int column);
    virtual TListFilter* FindHeaderFilter(int column);
    virtual bool HasHeaderFilter(int column);
    virtual bool IsHeaderFilter(TListFilter* filter);
    virtual int GetHeaderFilterCount();
    virtual TListFilter* GetHeaderFilter(int index);
    virtual bool CanHaveHeaderFilter(int column);
    virtual void AddHeaderMultifilter(int column);
    // Frees the window, then the filter; leaves Filters as it is.
    virtual void FreeFilter(TListFilter* filter);
    virtual void SyncHeaderFilters();
    virtual void PositionHeaderFilterButtons();
    virtual void DeactivateFilters();
    virtual void ClearFilterValues();
    virtual void SetColumnFilter(int column, const QString& text, bool active);
    virtual void SetColumnFilterLocked(int column, bool locked);
    // The ticks of every header filter as a <filters> text (the 8-bit code page, CR LF line
    // ends), and back; a text that does not parse changes nothing.
    virtual QByteArray SaveFiltersXml();
    virtual void LoadFiltersXml(const QByteArray& text);

    // Handlers of the list, the frame and the timer.
    void ListClick(const QPoint& point);
    void ListColumnClick(int index);
    int ListCompare(TSelectRecord* row1, TSelectRecord* row2);
    void ListCustomDraw();
    QString ListData(int item, int column);
    void ListDataHint();
    void ListDblClick();
    void ListDrawItem(QPainter& canvas, const QStyleOptionViewItem& option, int item, int column);
    void ListKeyDown(int key, Qt::KeyboardModifiers shift);
    void ListKeyUp(int key, Qt::KeyboardModifiers shift);
    void ListSelectItem();
    void FrameEnter();
    void ResizeTimerTimer();

    // Appends the CSV lines of the visible rows (in display order) to the list, each already
    // in the settings' character set: the header line of column aliases when asked for, then
    // one line per row. Numbers keep every significant digit with the chosen decimal
    // separator, dates follow the pattern, times carry milliseconds, Booleans are 1 and 0.
    virtual void WriteCsv(QList<QByteArray>& lines, const TSelectResultFrameCsvSettings& settings);
    // A number for a file: no grouping, the given decimal separator, up to 15 significant
    // digits and never an exponent.
    virtual QString FormatNumberForExport(double value, char decimalSeparator);

    // The result shown; null without a query.
    TSelectResult* Result() const;

protected:
    // Whether a row of the result is visible. The client-side filters decide here; without
    // them every row is.
    virtual bool RowPassesFilters(TSelectRecord* row);
    // Whether a result column gets a list column: not hidden, and not the id column unless
    // that is to be shown.
    bool IsShownColumn(int column) const;

    void resizeEvent(QResizeEvent* event) override;

private:
    // Per list column, the index of its field in the result's rows.
    std::vector<int> FFieldIndexes;
    // The list item whose cells were filled last, while OnItemFilled may change them.
    TListItem FFilledItem;
    unsigned FItemsVersion = 0;
    unsigned FFilledVersion = ~0u;

    void InvalidateItems();
    // Per result column index: each result row's lower-cased cell text as a number, and the
    // texts. Made on the first rebuild that needs them after a load, so that a change of
    // ticks tests each distinct text once instead of each row.
    // Each row's text is known by its characters' address as well: a cell whose text was
    // replaced since is tested the long way.
    struct TLowerColumn {
        std::vector<int> Ids;
        std::vector<const QChar*> Sources;
        std::vector<QString> Texts;
    };
    std::vector<std::unique_ptr<TLowerColumn>> FLowerColumns;
    const TLowerColumn& LowerColumn(TListFilter* filter);
    // Before a rebuild of the rows: the filters whose windows are switched on, each with what
    // its test of a row needs. A filter whose test is a look-up of the cell's lower-cased text
    // (in a value set, or a search for a part of it) has whether each distinct text of its
    // column passes, the column's texts, the row's field and whether the shown text is read;
    // the other filters test the row the long way. The result row being tested comes last.
    struct TActiveFilter {
        TListFilter* Filter = nullptr;
        std::vector<char> Verdicts;
        const TLowerColumn* Column = nullptr;
        unsigned FieldIndex = 0;
        bool ShownText = false;
    };
    std::vector<TActiveFilter> FActiveFilters;
    unsigned FTestedRow = 0;
    TSelectRecord* FTestedRecord = nullptr;
    // The header filters this frame made. The destructor reads these, never the windows of
    // the other filters, which their list window may already have freed.
    std::vector<TListFilter*> FOwnHeaderFilters;
    // What reading the header filters' values works in, kept from load to load: a long list
    // loaded again reuses its buffers instead of allocating and faulting in new ones.
    struct TFilterValuesRoom;
    struct TFilterValuesRoomDeleter {
        void operator()(TFilterValuesRoom* room) const;
    };
    std::unique_ptr<TFilterValuesRoom, TFilterValuesRoomDeleter> FFilterValuesRoom;
    // Refreshes every filter for the loaded result: column index, the window's choices and
    // its description.
    void RefreshFilters();
    int HeaderFilterButtonWidth();
    // The item as FillItemCells and OnItemFilled make it, filled at most once per change.
    const TListItem& FilledItem(int item);
    void QuickSortRange(int first, int last, std::vector<char>& selected, int& focused);
    int CompareRowsAt(int i, int j);
    void PrepareSortKeys();
    uint32_t RowId(TSelectRecord* row) const;
    void SelectItem(int index, bool select);

    struct TSortKey {
        const QString* Text;
        double Number;
        int64_t Integer;
    };
    std::vector<TSortKey> FSortKeys; // parallel to Rows while a sort runs
    int FSortType = 0;

    // The numbers of the summed and the amount columns, read once per load with the display
    // texts (by result column index, then by result row; empty for other columns), and the
    // result row of each visible row, so that sums and sorts over many rows read numbers
    // from arrays instead of parsing each row's text again.
    std::vector<std::vector<double>> FNumbers;
    std::vector<uint32_t> FRowSlots; // parallel to Rows
    bool CachesNumbers(unsigned columnIndex) const;
    const std::vector<double>* CachedNumbers(int columnIndex);
};
