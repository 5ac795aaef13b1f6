#include "ledger/windows/productsfilterwnd.h"

#include "platform/os/localecompare.h"

VCL_DEFINE_CLASS(TProductsFilterWnd, TListFilterWnd::StaticClass())

TProductsFilterWnd::TProductsFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListFilterWnd(owner, parent)
{
    SetName(QStringLiteral("ProductsFilterWnd"));
}

void TProductsFilterWnd::SetItems(const QStringList& values)
{
    // The default sort of a string list: the locale's comparison without regard to letter
    // case, so that titles differing only in case stand together whatever lies between them
    // otherwise.
    const QStringList sorted = Platform::WideSorted(values, Qt::CaseInsensitive);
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
