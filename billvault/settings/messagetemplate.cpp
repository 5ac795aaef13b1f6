#include "billvault/settings/messagetemplate.h"

namespace Owsettings {

TMessageTemplate::TMessageTemplate(const TMessageTemplate& source) : TContainerItem()
{
    Copy(source);
}

void TMessageTemplate::Copy(const TMessageTemplate& source)
{
    FDescription = source.FDescription;
    FTitle = source.FTitle;
    FContent = source.FContent;
    FIsDefault = source.FIsDefault;
}

} // namespace Owsettings
