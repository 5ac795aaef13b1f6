#pragma once
// "Wymiana danych (CSV)": exports a table of the store to a CSV file, or imports one into it,
// with the columns, their order, the separators, the date layout and the encoding chosen.
#include "foundation/windows/baseform.h"

#include <QByteArray>
#include <QList>

#include <functional>

class QTreeWidgetItem;
class TCharsetFrame;
class TDateFormatFrame;

namespace Dataexchange {
class TCsvExchangeItem;
class TCsvExchangeUtility;
} // namespace Dataexchange

namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
class TRadioButton;
class TSpeedButton;
} // namespace Vcl

class TCsvWnd : public TBaseForm {
    VCL_CLASS(TCsvWnd)
public:
    explicit TCsvWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void FillColumns();
    virtual void SwapColumnLines(QTreeWidgetItem* first, QTreeWidgetItem* second);
    virtual void UpdateControls();
    virtual void BeforeExport(Dataexchange::TCsvExchangeItem* item);
    virtual bool ConfirmImport();

    void OnBeforeShellLoad() override;
    void OnShellLoaded() override;

    // The CSV settings and tables in use, set by the caller before each showing.
    Dataexchange::TCsvExchangeUtility* FUtility = nullptr;
    // Shows an exported file in the desktop's text editor; replaceable in tests.
    std::function<void(const QString& fileName)> FShowFile;

    Vcl::TGroupBox* GBOperation;
    Vcl::TLabel* LOperationType;
    Vcl::TComboBox* CBOperationType;
    Vcl::TLabel* LDatabase;
    Vcl::TComboBox* CBDatabase;
    Vcl::TLabel* LImportMode;
    Vcl::TComboBox* CBImportMode;
    Vcl::TGroupBox* GBData;
    Vcl::TLabel* LColumns;
    Vcl::TListView* ColumnsList;
    Vcl::TSpeedButton* SBItemUp;
    Vcl::TSpeedButton* SBItemDown;
    Vcl::TLabel* LSeparator;
    Vcl::TRadioButton* RBComma;
    Vcl::TRadioButton* RBSemicolon;
    Vcl::TRadioButton* RBTabulator;
    Vcl::TRadioButton* RBOther;
    Vcl::TEdit* EOther;
    Vcl::TLabel* LDecimalSeparator;
    Vcl::TComboBox* CBDecimalSeparator;
    Vcl::TLabel* LDateFormat;
    TDateFormatFrame* DateFormatFrame;
    Vcl::TLabel* LCharset;
    TCharsetFrame* CharsetFrame;
    Vcl::TCheckBox* CBHeadingRow;
    Vcl::TCheckBox* CBFlattenMultiLineText;
    Vcl::TGroupBox* GBFile;
    Vcl::TEdit* EFile;
    Vcl::TSpeedButton* SBFile;
    Vcl::TCheckBox* CBShowFile;
    Vcl::TButton* BExecute;
    Vcl::TButton* BClose;

protected:
    void DoShow() override;
    void CBDatabaseSelect();
    void ColumnsListSelectItem();
    void SBFileClick();
    void BExecuteClick();

private:
    void SetColumnsListWidth();
    Dataexchange::TCsvExchangeItem* ChosenItem() const;
    bool IsExport() const;
    void Export(Dataexchange::TCsvExchangeItem* item, const QString& fileName);
    void Import(Dataexchange::TCsvExchangeItem* item, const QString& fileName);
};

TCsvWnd* CsvWnd();
