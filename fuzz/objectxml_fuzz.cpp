// The XML the data server and the client exchange, on arbitrary text. The first byte chooses
// the reader: 0 object XML into a generic object, 1 a select result, 2 and up the reply to an
// object request applied to a ledger object of a stored type (the byte picks which). A
// reader fails with false or the invalid-reply error, never otherwise; what a reader took
// in writes out, reads back and writes out again the same.
#include "datacore/basicdataobject.h"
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

// A column keeps the type of the first property made for it in the process, so a value read
// under another type is written under the column's type and read by that type the next time;
// from the second write on, the text must hold.
void ObjectXmlFuzzGeneric(const QByteArray& text)
{
    TBasicDataObject object(0, nullptr, 0, false);
    if (!object.ReadXmlText(text))
        return;
    const QByteArray first = ObjectXmlFuzzWrite(object);
    TBasicDataObject again(0, nullptr, 0, false);
    if (!again.ReadXmlText(first))
        ObjectXmlFuzzMismatch(first, "(unreadable)");
    const QByteArray second = ObjectXmlFuzzWrite(again);
    if (second == first)
        return;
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
