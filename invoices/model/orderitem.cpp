#include "invoices/model/orderitem.h"

#include "invoices/model/fvdata.h"
#include "invoices/model/order.h"
#include "invoices/model/orderdata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TOrderItem::TOrderItem(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegInvoiceRecordBase(93, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 2104, false, false);
    FQuantity = new TProductQuantity(this, 2105);
}

double TOrderItem::GetQuantity() const
{
    return FPendingQuantity;
}

void TOrderItem::SetQuantity(double quantity)
{
    FPendingQuantity = quantity;
}

double TOrderItem::GetDiscount() const
{
    const TOrder* order = GetOrder();
    const TOrderData* data = order ? order->GetOrderData() : nullptr;
    return data ? DiscountOfDocument(data->DiscountType.GetValue(), data->Discount.GetValue()) : 0.0;
}

unsigned TOrderItem::GetCalculationMethod() const
{
    const TOrder* order = GetOrder();
    return order ? order->GetCalculationMethod() : 3u;
}

double TOrderItem::GetRemainingQuantity() const
{
    const double ordered = OwnQuantity();
    const double realised = RealisedQuantity.GetValue();
    return ordered > realised ? ordered - realised : 0.0;
}

double TOrderItem::GetRealisedQuantity() const
{
    const double realised = RealisedQuantity.GetValue();
    return realised > 0 ? realised : 0.0;
}

TOrder* TOrderItem::GetOrder() const
{
    return dynamic_cast<TOrder*>(GetDocument());
}

double TOrderItem::CapPendingQuantity(double limit)
{
    if (FPendingQuantity > limit)
        FPendingQuantity = limit;
    else if (FPendingQuantity < 0)
        FPendingQuantity = 0.0;
    return FPendingQuantity;
}

void TOrderItem::Realise(unsigned status)
{
    const double pending = CapPendingQuantity(GetRemainingQuantity());
    if (pending == 0)
        return;
    RealisedQuantity.SetValue(RealisedQuantity.GetValue() + pending);
    const int current = int(Status.GetValue());
    const bool remains = GetRemainingQuantity() != 0;
    if (!remains && OrderItemStatusDifference(int(status), current) > 0)
        Status.SetValue(status);
    else if (remains && OrderItemStatusDifference(8, current) > 0)
        Status.SetValue(8);
}

void TOrderItem::Unrealise(unsigned status)
{
    const double pending = CapPendingQuantity(GetRealisedQuantity());
    if (pending == 0)
        return;
    RealisedQuantity.SetValue(RealisedQuantity.GetValue() - pending);
    Status.SetValue(status);
}

void TOrderItem::PendRemaining(bool pend)
{
    FPendingQuantity = pend ? GetRemainingQuantity() : 0.0;
}

void TOrderItem::PendRealised(bool pend)
{
    FPendingQuantity = pend ? GetRealisedQuantity() : 0.0;
}

} // namespace Zoreradarod
