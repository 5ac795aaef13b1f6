#pragma once
// The base of the dialogs with which a list window exports or prints its query result. It
// offers one check box per column of the result, in two columns on a scrolling frame, and
// keeps the user's check marks while the offered columns stay the same. The controls every
// export dialog has (range, columns, closing button; title, file and "show" check where the
// dialog has them) live here, so the common answers are given once.
#include "datacore/largeset.h"
#include "foundation/windows/baseform.h"

#include <QFont>
#include <QList>
#include <QPointer>

class QWidget;
class TSelectResult;

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TPanel;
class TRadioButton;
class TScrollBox;
class TSpeedButton;
} // namespace Vcl

class TExportReportBaseWnd : public TBaseForm {
    VCL_CLASS(TExportReportBaseWnd)
public:
    explicit TExportReportBaseWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TExportReportBaseWnd() override;

    // Enables the confirming buttons from the current choices; every check box calls it.
    virtual void UpdateButtons() = 0;
    virtual void ClearColumnBoxes();
    // Builds and lays out the boxes in the parent (the "Kolumny:" group box) when the offered
    // columns changed since the last build.
    virtual void BuildColumnBoxes(QWidget* parent);
    // Only the selected rows (true) or all visible ones.
    virtual bool GetSelectedOnly();
    virtual void SetSelectedOnly(bool value);
    virtual QString GetTitle();
    virtual void SetTitle(const QString& title);
    virtual TColsRange GetCheckedColumns();
    virtual void SetCheckedColumns(const TColsRange& columns);
    virtual QString GetFileName();
    virtual void SetFileName(const QString& fileName);
    virtual int GetCheckedCount();
    // The column number of the index-th checked box in box order, from 0; 0 when none.
    virtual uint32_t GetCheckedColumn(int index);
    // Recomputes the offered columns; true when they differ from those of the last build.
    virtual bool RefreshColumnSet();
    virtual bool GetShowSaved();
    virtual bool IsColumnChecked(uint32_t column);

    // The query result whose columns are offered (not owned); none at creation.
    TSelectResult* FColumnSource = nullptr;
    // How a dialog with several confirming buttons was closed: 1 print, 2 preview.
    int FAction = 0;
    // Column numbers that are not offered.
    TColsRange FExcludedColumns;
    // The window the dialog was last prepared for; none when it never was or that window is
    // gone, so a later window at the same address is not taken for it.
    QPointer<QObject> FPreparedFor;
    // Whether the boxes, as last built, offer exactly the columns of the source less the
    // excluded ones, so that their check marks still fit a list with those columns.
    bool OffersColumnsOf(const TSelectResult* source, const TColsRange& excluded) const;

    // The check boxes in the order of the result's columns, and their scrolling frame.
    const QList<Vcl::TCheckBox*>& ColumnBoxes() const { return FColumnBoxes; }
    Vcl::TScrollBox* ColumnFrame() const { return FColumnFrame; }

    Vcl::TGroupBox* GBTitle = nullptr;
    Vcl::TEdit* ETitle = nullptr;
    Vcl::TGroupBox* GBRange = nullptr;
    Vcl::TRadioButton* RBAll = nullptr;
    Vcl::TRadioButton* RBSelected = nullptr;
    Vcl::TGroupBox* GBColumns = nullptr;
    Vcl::TPanel* ButtonsPanel = nullptr;
    Vcl::TGroupBox* GBFile = nullptr;
    Vcl::TEdit* EFile = nullptr;
    Vcl::TSpeedButton* SBFile = nullptr;
    Vcl::TCheckBox* CBShowSaved = nullptr;
    Vcl::TButton* BSave = nullptr;
    Vcl::TButton* BClose = nullptr;

    void EFileChange();
    // The save dialog with the dialog's extension and filter, starting at the file typed; it
    // takes a file only in a folder that is there, and an existing one without asking.
    void SBFileClick();
    void BSaveClick();
    void BCloseClick();

protected:
    // Every showing: the boxes of the columns, the window fitted around them, the buttons.
    void DoShow() override;
    // The file dialog's default extension and filter; a dialog without a file has none.
    virtual QString FileExtension() { return QString(); }
    virtual QString FileFilter() { return QString(); }

    // The controls of a form: the range group at the rectangle's place, the columns group
    // below it, the closing button; with a file, the file group and "Zapisz".
    void MakeRangeGroup(QWidget* parent, int left, int top, int width);
    void MakeColumnsGroup(QWidget* parent, int left, int top, int width);
    void MakeFileGroup(QWidget* parent, int left, int top, int width);
    void MakeTitleGroup(QWidget* parent, int left, int top, int width);
    Vcl::TButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top);

    // A column is checked and a file named: what "Zapisz" needs.
    bool CanSave();
    // The layout shared by the single-page dialogs: title, range, columns, and a panel of
    // buttons that follows the columns group: "Zamknij", and with a file the file group and
    // "Zapisz" beside it.
    void MakeSinglePageForm(const QString& caption, bool withFile, int panelHeight);

private:
    QList<Vcl::TCheckBox*> FColumnBoxes;
    QFont FBoxFont;
    TColsRange FColumnSet;
    Vcl::TScrollBox* FColumnFrame = nullptr;
};
