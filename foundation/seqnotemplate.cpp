/*
 * Copies the four values of one number template into another; a null source changes nothing in the
 * target.
 */
#include "foundation/seqnotemplate.h"

TSeqNoTemplate::TSeqNoTemplate(const TSeqNoTemplate* source)
{
    Copy(source);
}

void TSeqNoTemplate::Copy(const TSeqNoTemplate* source)
{
    if (!source)
        return;
    FDocumentType = source->FDocumentType;
    FSuffix = source->FSuffix;
    FPrefix = source->FPrefix;
    FPadding = source->FPadding;
}
