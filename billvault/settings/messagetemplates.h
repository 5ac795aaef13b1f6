#pragma once
// The user's e-mail message templates, in their order, one of them possibly marked as the
// default. The list owns its templates.
#include "billvault/settings/messagetemplate.h"
#include "foundation/commoncontainer.h"

namespace Owsettings {

class TMessageTemplates : public TCommonContainer {
public:
    TMessageTemplate* First() const { return getFirst(); }
    TMessageTemplate* Last() const { return getLast(); }
    TMessageTemplate* Default() const { return GetDefault(); }

    // Null for an index outside the list.
    TMessageTemplate* getPointer(int index) const override;
    TMessageTemplate* getFirst() const override;
    TMessageTemplate* getLast() const override;
    // The first template, in list order, whose flag is set; null when none is.
    virtual TMessageTemplate* GetDefault() const;
    // Every template's flag becomes whether it is the given one: null clears them all.
    virtual void SetDefault(const TMessageTemplate* item);
    // Empties the list, then appends a copy of every template of the source.
    virtual void Copy(const TMessageTemplates& source);
    // Appends a new template, not the default, and returns it.
    virtual TMessageTemplate* Add(const QString& description, const QString& title, const QString& content);
    using TCommonContainer::Add;
};

} // namespace Owsettings
