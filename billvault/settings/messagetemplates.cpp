#include "billvault/settings/messagetemplates.h"

namespace Owsettings {

TMessageTemplate* TMessageTemplates::getPointer(int index) const
{
    return static_cast<TMessageTemplate*>(TCommonContainer::getPointer(index));
}

TMessageTemplate* TMessageTemplates::getFirst() const
{
    return static_cast<TMessageTemplate*>(TCommonContainer::getFirst());
}

TMessageTemplate* TMessageTemplates::getLast() const
{
    return static_cast<TMessageTemplate*>(TCommonContainer::getLast());
}

TMessageTemplate* TMessageTemplates::GetDefault() const
{
    for (int i = 0; i < getCount(); ++i) {
        if (getPointer(i)->IsDefault())
            return getPointer(i);
    }
    return nullptr;
}

void TMessageTemplates::SetDefault(const TMessageTemplate* item)
{
    for (int i = 0; i < getCount(); ++i)
        getPointer(i)->SetIsDefault(getPointer(i) == item);
}

void TMessageTemplates::Copy(const TMessageTemplates& source)
{
    // A list copied onto itself would be emptied before its templates are read: keep it.
    if (&source == this)
        return;
    Clear();
    for (int i = 0; i < source.getCount(); ++i)
        TCommonContainer::Add(new TMessageTemplate(*source.getPointer(i)));
}

TMessageTemplate* TMessageTemplates::Add(const QString& description, const QString& title, const QString& content)
{
    auto* item = new TMessageTemplate;
    item->SetDescription(description);
    item->SetTitle(title);
    item->SetContent(content);
    TCommonContainer::Add(item);
    return item;
}

} // namespace Owsettings
