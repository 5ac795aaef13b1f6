#pragma once
// A TCommonContainer that reads and writes itself from a stream. Abstract: the stream
// operations must be given by a derived list (none of the system's lists is one).
#include "foundation/commoncontainer.h"

class QIODevice;

class StreamedContainer : public TCommonContainer {
public:
    // Raise the run time's abstract-method error unless a derived list overrides them.
    virtual void LoadFromStream(QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream);
};
