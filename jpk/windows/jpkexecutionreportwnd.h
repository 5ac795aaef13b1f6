#pragma once
// The list of the values that failed their checks while a JPK file was built, one line each:
// the user goes on to the file anyway, gives up, or saves the list as a text file. The list is
// the classic list view with rows of one height, each drawn by the window.
#include "foundation/windows/baseform.h"

#include <QStringList>
#include <QStyle>

class QPainter;
class TListViewEx;

namespace Vcl {
class TButton;
class TImage;
class TLabel;
class TPanel;
} // namespace Vcl

class TJpkExecutionReportWnd : public TBaseForm {
    VCL_CLASS(TJpkExecutionReportWnd)
public:
    explicit TJpkExecutionReportWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Draws one row: its ground, alternating or selected, and its line one row height in.
    virtual void DrawErrorItem(QPainter& canvas, int item, const QRect& rect, QStyle::State state);
    // Refills the list from Errors (none: an empty list).
    virtual void ShowErrors();

    void BOKClick();
    void BSaveReportClick();
    void BCancelClick();

    // The lines of the report; the workflow's, set before each showing and not owned.
    const QStringList* Errors = nullptr;

    // The height of a row: 36 pixels at 96 pixels per inch, scaled with the screen.
    int RowHeight() const { return FRowHeight; }
    // The width of the list's only column: the list's client width less a vertical scroll
    // bar's and one pixel, set whenever the window is resized.
    int ColumnWidth() const;
    // The lines shown, as the list holds them.
    QStringList ShownLines() const;

    Vcl::TPanel* TopPanel;
    Vcl::TImage* HeaderImage;
    Vcl::TLabel* LHeader;
    TListViewEx* ErrorsList;
    Vcl::TPanel* Panel2;
    Vcl::TButton* BOK;
    Vcl::TButton* BSaveReport;
    Vcl::TButton* BCancel;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void FormResize();

private:
    int FRowHeight = 36;
    QString FSaveFileName;
};

// The run's window, made on first use.
TJpkExecutionReportWnd* JpkExecutionReportWnd();

// The text as one line in the width: cut at the end of a word and followed by an ellipsis when
// it does not fit; ampersands stay as they are.
QString ElideJpkReportLine(const QString& text, const QFontMetrics& metrics, int width);
