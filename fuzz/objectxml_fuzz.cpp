// The XML the data server and the client exchange, on arbitrary text. The first byte chooses
// the reader: 0 object XML into a generic object, 1 a select result, 2 and up the reply to an
// object request applied to a ledger object of a stored type (the byte picks which). A
// reader fails with false or the invalid-reply error, never otherwise; what a reader took
// in writes out, reads back and writes out again the same (for a generic object, as far as
// its values keep their types: below).
#include "datacore/basicdataobject.h"
#include "datacore/blobproperty.h"
#include "datacore/booleanproperty.h"
#include "datacore/byteproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/datetimeproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/textproperty.h"
#include "datacore/timeproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/wordproperty.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectresult.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "storage/databaseerror.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const uint16_t ObjectXmlFuzzTypes[] = {16, 17, 18, 19, 20, 21, 22, 23, 32, 33, 34, 35,
                                       36, 37, 38, 39, 40, 41, 42, 43, 50, 51};

QByteArray ObjectXmlFuzzWrite(const TBasicDataObject& object)
{
    QList<QByteArray> lines;
    object.WriteXml(lines, true, true);
    return Datacore::JoinXmlLines(lines);
}

QByteArray ObjectXmlFuzzWrite(const TSelectResult& result)
{
    QList<QByteArray> lines;
    result.WriteXml(lines);
    return Datacore::JoinXmlLines(lines);
}

// A round trip that does not hold: both texts go to the log before the run stops.
[[noreturn]] void ObjectXmlFuzzMismatch(const QByteArray& first, const QByteArray& second)
{
    std::fprintf(stderr, "first write:\n%s\nsecond write:\n%s\n", first.constData(), second.constData());
    std::abort();
}

// The type code of the property's own class, as the generic reader makes a property of a code.
int ObjectXmlFuzzClassCode(const TObjectProperty& property)
{
    const TObjectProperty* p = &property;
    if (dynamic_cast<const TBooleanProperty*>(p))
        return 1;
    if (dynamic_cast<const TIntegerProperty*>(p))
        return 2;
    if (dynamic_cast<const TUnsignedIntegerProperty*>(p))
        return 3;
    if (dynamic_cast<const TDoubleProperty*>(p))
        return 4;
    if (dynamic_cast<const TCurrencyProperty*>(p))
        return 5;
    if (dynamic_cast<const TVarcharProperty*>(p))
        return 6;
    if (dynamic_cast<const TDateTimeProperty*>(p))
        return 7;
    if (dynamic_cast<const TDateProperty*>(p))
        return 8;
    if (dynamic_cast<const TTimeProperty*>(p))
        return 9;
    if (dynamic_cast<const TTextProperty*>(p))
        return 10;
    if (dynamic_cast<const TBlobProperty*>(p))
        return 11;
    if (dynamic_cast<const TByteProperty*>(p))
        return 13;
    if (dynamic_cast<const TWordProperty*>(p))
        return 14;
    return -1;
}

// Whether every value of the tree is of its column's type, the type it is written under.
bool ObjectXmlFuzzTypesKept(const TBasicDataObject& object)
{
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        const TObjectProperty* property = object.GetProperty(i);
        if (ObjectXmlFuzzClassCode(*property) != property->GetTypeCode())
            return false;
    }
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i)
        if (!ObjectXmlFuzzTypesKept(*object.GetSubObject(i)))
            return false;
    for (unsigned i = 0; i < object.GetListedCount(); ++i)
        if (!ObjectXmlFuzzTypesKept(*object.GetListedItem(i)))
            return false;
    return true;
}

// The writer gives each value its column's type, and a column keeps the type of the first
// property made for it in the process: by an earlier input, or earlier in this one. So only an
// object whose values all have their columns' types is sure to write out, read back and write
// out the same. A value read under another type is written under its column's type, where it
// need not read back at all (a text under the amount's type is no amount, and a number too
// large for an amount is refused) or may read back as another value; once it is read back,
// its values have their columns' types, and from the second write on the text must hold. No
// reading of the program takes this typed form in (replies are applied to objects of known
// classes, whatever types they carry), so nothing more is promised.
void ObjectXmlFuzzGeneric(const QByteArray& text)
{
    TBasicDataObject object(0, nullptr, 0, false);
    if (!object.ReadXmlText(text))
        return;
    const bool typesKept = ObjectXmlFuzzTypesKept(object);
    const QByteArray first = ObjectXmlFuzzWrite(object);
    TBasicDataObject again(0, nullptr, 0, false);
    if (!again.ReadXmlText(first)) {
        if (typesKept)
            ObjectXmlFuzzMismatch(first, "(unreadable)");
        return;
    }
    const QByteArray second = ObjectXmlFuzzWrite(again);
    if (second == first)
        return;
    if (typesKept)
        ObjectXmlFuzzMismatch(first, second);
    TBasicDataObject third(0, nullptr, 0, false);
    if (!third.ReadXmlText(second))
        ObjectXmlFuzzMismatch(second, "(unreadable)");
    const QByteArray settled = ObjectXmlFuzzWrite(third);
    if (settled != second)
        ObjectXmlFuzzMismatch(second, settled);
}

void ObjectXmlFuzzSelect(const QByteArray& text)
{
    TSelectResult result;
    if (!result.ReadXmlText(text))
        return;
    const QByteArray first = ObjectXmlFuzzWrite(result);
    TSelectResult again;
    if (!again.ReadXmlText(first))
        ObjectXmlFuzzMismatch(first, "(unreadable)");
    const QByteArray second = ObjectXmlFuzzWrite(again);
    if (second != first)
        ObjectXmlFuzzMismatch(first, second);
}

void ObjectXmlFuzzReply(uint16_t type, const QByteArray& text)
{
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(type, false));
    if (!object || !object->ApplyReplyText(text, true))
        return;
    const QByteArray first = ObjectXmlFuzzWrite(*object);
    std::unique_ptr<TBasicDataObject> again(TDataObjectFactory::CreateByType(type, false));
    if (!again->ApplyReplyText(first, true))
        ObjectXmlFuzzMismatch(first, "(unreadable)");
    const QByteArray second = ObjectXmlFuzzWrite(*again);
    if (second != first)
        ObjectXmlFuzzMismatch(first, second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0]) {
    case 0: ObjectXmlFuzzGeneric(text); break;
    case 1: ObjectXmlFuzzSelect(text); break;
    default:
        ObjectXmlFuzzReply(ObjectXmlFuzzTypes[(data[0] - 2) % std::size(ObjectXmlFuzzTypes)], text);
    }
    return 0;
}
