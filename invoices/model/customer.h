#pragma once
// A party of an Ordwell document: every document copies one in as its issuer and one as its
// recipient. A customer may carry extra parties (a receiver and a payer) in its list of
// actual recipients.
#include "datacore/basicdataobject.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TActualRecipientsList;
class TBasicDocument;

class TCustomer : public TBasicDataObject {
public:
    explicit TCustomer(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                       bool referential = false);

    // With a NIP on either side: the same NIP and the same role-1 party name; else with a
    // PESEL on either side: the same digits; else the same name ignoring case.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;
    bool GetDuplicateKeys(TDuplicateKeys& keys) const override;
    // Customers have no order of their own.
    int Compare(const TBasicDataObject& other, int sortKey) const override;

    // Keeps the discount a fraction from 0 to 1.
    virtual void OnDiscountSet(double* value);
    // The names of both customers' role-1 parties, in lower case, are equal; a customer
    // without such a party counts as the empty name.
    virtual bool SameRecipientPartyName(const TCustomer& other) const;
    // 1 when this very object (not an equal one) is the document's issuing or selling party,
    // 2 when it is the receiving or buying one, 0 when it is neither; an RR invoice reverses
    // the two, a daily report knows only role 1.
    virtual int GetRoleInDocument(const TBasicDocument* document) const;
    // "name, address" with the address's line breaks turned into ", ".
    virtual QString GetNameWithAddress() const;
    // Both the name and the address are filled in.
    virtual bool IsComplete() const;

    // Null for a shallow customer.
    TActualRecipientsList* GetActualRecipients() const { return FActualRecipients; }

    TTextProperty Name{this, QString(), 422, {}, "CUSTOMER_NAME"};
    TTextProperty Address{this, QString(), 423, {}, "CUSTOMER_ADDRESS"};
    TVarcharProperty Nip{this, QString(), 424, {}, "CUSTOMER_NIP"};
    TVarcharProperty Phone{this, QString(), 425, {}, "CUSTOMER_PHONE"};
    TVarcharProperty Fax{this, QString(), 426, {}, "CUSTOMER_FAX"};
    TVarcharProperty Email{this, QString(), 427, {}, "CUSTOMER_EMAIL"};
    TVarcharProperty Website{this, QString(), 428, {}, "CUSTOMER_WEBSITE"};
    TVarcharProperty Account{this, QString(), 429, {}, "CUSTOMER_ACCOUNT"};
    TVarcharProperty Regon{this, QString(), 430, {}, "CUSTOMER_REGON"};
    TVarcharProperty Krs{this, QString(), 431, {}, "CUSTOMER_KRS"};
    TVarcharProperty Pesel{this, QString(), 432, {}, "CUSTOMER_PESEL"};
    TVarcharProperty IdNo{this, QString(), 433, {}, "CUSTOMER_ID_NO"};
    TVarcharProperty IdIssuer{this, QString(), 434, {}, "CUSTOMER_ID_ISSUER"};
    TDateProperty IdDate{this, EncodeDate(2000, 1, 1), 435, {}, "CUSTOMER_ID_DATE"};
    TUnsignedIntegerProperty Category{this, 1, 436, {}, "CUSTOMER_CATEGORY"};
    TDoubleProperty Discount{this, 0.0, 437, {}, "CUSTOMER_DISCOUNT"};
    TTextProperty Remarks{this, QString(), 438, {}, "CUSTOMER_REMARKS"};

private:
    TActualRecipientsList* FActualRecipients = nullptr;
};

// Name, address or NIP blank (empty after trimming); a missing party counts as all blank.
bool LacksNameAddressOrNip(const TCustomer* party);

} // namespace Zoreradarod
