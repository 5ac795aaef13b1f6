#pragma once
// The XML of a freshly built JPK file, shown for the user to confirm before it is saved. The
// file's bytes go to a private temporary file, the very bytes the saved file will hold, and
// the browser's XML view shows those bytes as a document tree: the view only reads them, and
// nothing shown is ever written back. A file of a hundred thousand rows is millions of lines:
// the view holds the bytes it was given and lays out only the lines in sight. The file is
// removed whenever the window closes; destroying the window touches no file.
#include "platform/vcl/form.h"
#include "platform/vcl/xmlview.h"
#include "xml/xsdlines.h"

#include <QByteArray>
#include <QString>

namespace Vcl {
class TButton;
class TLabel;
class TPanel;
} // namespace Vcl

class TJpkXmlConfirmWnd : public Vcl::TForm {
    VCL_CLASS(TJpkXmlConfirmWnd)
public:
    explicit TJpkXmlConfirmWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Shows the local file at the address (a file: URL); nothing else is followed.
    virtual void Navigate(const QString& url);
    virtual QString GetLocationUrl();
    // Writes the file's bytes as they are to a new private temporary file and shows them (the
    // file's address becomes the location). Throws when the temporary file cannot be made or
    // written.
    virtual void LoadXml(const QByteArray& fileBytes);
    // The first half of LoadXml: the bytes to a new private temporary file, whose name replaces
    // an earlier one's. Throws as LoadXml does.
    void WriteTempFile(const QByteArray& fileBytes);
    // The same for the file's lines (UTF-8, each line ended by CR LF in the file).
    void LoadXml(const TXsdLines& lines);
    // Removes the temporary file; the name stays when it cannot be removed. The text shown from
    // it goes too.
    void RemoveTempFile();

    void BConfirmClick();
    void BCancelClick();

    const QString& TempFileName() const { return FTempFileName; }
    QString ShownText() const;

    Vcl::TPanel* Panel1;
    Vcl::TLabel* Label1;
    Vcl::TXmlView* Browser;
    Vcl::TPanel* BottomPanel;
    Vcl::TButton* BConfirm;
    Vcl::TButton* BCancel;

protected:
    // FormClose: the temporary file goes, whatever closed the window.
    void DoClose(Vcl::TCloseAction& action) override;

private:
    QString FUrl;
    QString FTempFileName;
};

// The run's window, made on first use.
TJpkXmlConfirmWnd* JpkXmlConfirmWnd();
