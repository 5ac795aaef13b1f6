#include "ledger/windows/productsfilterwnd.h"

VCL_DEFINE_CLASS(TProductsFilterWnd, TListFilterWnd::StaticClass())

TProductsFilterWnd::TProductsFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListFilterWnd(owner, parent)
{
    SetName(QStringLiteral("ProductsFilterWnd"));
}

void TProductsFilterWnd::SetItems(const QStringList& values)
{
    QStringList sorted = values;
    sorted.sort();
    QStringList distinct;
    distinct.reserve(sorted.size());
    QString kept;
    for (const QString& value : sorted) {
        const QString lower = value.toLower();
        if (!distinct.isEmpty() && lower == kept)
            continue;
        distinct.append(value);
        kept = lower;
    }
    TListFilterWnd::SetItems(distinct);
}
