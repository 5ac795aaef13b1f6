#include "ledger/windows/productsfilterwnd.h"

#include "platform/os/regionalsettings.h"

#include <QCollator>

#include <algorithm>

VCL_DEFINE_CLASS(TProductsFilterWnd, TListFilterWnd::StaticClass())

TProductsFilterWnd::TProductsFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListFilterWnd(owner, parent)
{
    SetName(QStringLiteral("ProductsFilterWnd"));
}

void TProductsFilterWnd::SetItems(const QStringList& values)
{
    // The default sort of a string list: the locale's order without regard to letter case, so
    // that titles differing only in case stand together whatever lies between them otherwise.
    QStringList sorted = values;
    QCollator collator{Platform::RegionalLocale()};
    std::stable_sort(sorted.begin(), sorted.end(), [&collator](const QString& a, const QString& b) {
        const int compared = collator.compare(a.toLower(), b.toLower());
        return compared != 0 ? compared < 0 : a.compare(b) < 0;
    });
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
