#pragma once
// The title filter of the internal-receipt lists: the list filter whose choices offer titles
// that differ only in letter case once, as the first of them in sort order.
#include "gui/lists/filters/listfilterwnd.h"

class TProductsFilterWnd : public TListFilterWnd {
    VCL_CLASS(TProductsFilterWnd)
public:
    explicit TProductsFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void SetItems(const QStringList& values) override;
};
