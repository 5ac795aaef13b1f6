#pragma once
// Common controls: list view with columns, page control with tab sheets.
#include "platform/vcl/control.h"

#include <QTabWidget>
#include <QTreeWidget>

namespace Vcl {

// A list view in report style: its columns are the header's sections.
class VCL_EXPORT TListView : public QTreeWidget, public TWinControl {
    VCL_CLASS(TListView)
public:
    explicit TListView(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    int ColumnCount() const { return columnCount(); }
    QString ColumnCaption(int index) const;
    void SetColumnCaption(int index, const QString& caption);
    // Replaces the columns by ones with these captions.
    void SetColumns(const QStringList& captions);
};

class TTabSheet;

class VCL_EXPORT TPageControl : public QTabWidget, public TWinControl {
    VCL_CLASS(TPageControl)
public:
    explicit TPageControl(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
};

// One page of a page control; its caption is the tab's text.
class VCL_EXPORT TTabSheet : public QWidget, public TWinControl {
    VCL_CLASS(TTabSheet)
public:
    TTabSheet(TComponent* owner, TPageControl* pageControl);
    QWidget* Widget() override { return this; }
    QString Caption() const;
    void SetCaption(const QString& caption);

private:
    TPageControl* FPageControl;
};

} // namespace Vcl
