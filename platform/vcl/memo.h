#pragma once
#include "platform/vcl/control.h"

#include <QPlainTextEdit>

namespace Vcl {

// A multi-line edit field holding lines of plain text.
class VCL_EXPORT TMemo : public QPlainTextEdit, public TWinControl {
    VCL_CLASS(TMemo)
public:
    explicit TMemo(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QString WindowText() override { return toPlainText(); }
    void SetWindowText(const QString& text) override { setPlainText(text); }
};

} // namespace Vcl
