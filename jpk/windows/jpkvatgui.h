#pragma once
// The road from the main window's "JPK-VAT..." and "JPK-PKPIR..." to a saved file. Each run
// shows its dialog; every pass builds the document afresh from the dialog's entries, collects
// the rejected values as lines, and goes through the report, the confirmation and the save
// chooser. Any step given up returns to the dialog with the entries kept.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TXsdValue;

class TJpkGuiBase {
public:
    virtual ~TJpkGuiBase();
    // The binding's invalid-value event: one line per rejected value, and the build goes on.
    virtual void OnInvalidValue(TXsdValue* value, const QString& text, bool& raise);
    // True after a file was saved; false when the user closed the dialog.
    virtual bool Execute(QWidget* owner) = 0;

    // The lines of the current pass; none before the first build.
    const QStringList* GetErrors() const { return Errors.get(); }

protected:
    // A fresh, empty list before each build.
    void ResetErrors() { Errors = std::make_unique<QStringList>(); }
    // A pass's file: a new binding built under a wait cursor with its rejections collected in a
    // fresh list, filled by `fill`, written as its bytes and let go before they are shown and
    // saved.
    template <class TBinding, class TFill>
    QByteArray MakeFileBytes(TFill fill);
    std::unique_ptr<QStringList> Errors;
};

class TJpkVatGui : public TJpkGuiBase {
public:
    bool Execute(QWidget* owner) override;
};

class TJpkPkpirGui : public TJpkGuiBase {
public:
    bool Execute(QWidget* owner) override;
};

// "JPK_VAT_" + the month or quarter in two digits + "_" + the year + ".xml".
QString JpkVatFileName(int periodNo, int year);
// "JPK_PKPIR_" + begin date + "_" + end date (yyyy-mm-dd) + ".xml".
QString JpkPkpirFileName(TDateTime dateFrom, TDateTime dateTo);
