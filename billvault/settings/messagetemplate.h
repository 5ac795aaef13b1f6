#pragma once
// One e-mail message template of Ordwell: its name in lists, the subject and the body in the
// program's message markup ([B]...[/B], [LEFT]...[/LEFT], ...), which the settings only keep.
#include "foundation/containeritem.h"

#include <QString>

namespace Owsettings {

class TMessageTemplate : public TContainerItem {
public:
    TMessageTemplate() = default;
    explicit TMessageTemplate(const TMessageTemplate& source);
    TMessageTemplate& operator=(const TMessageTemplate&) = delete;

    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    const QString& Content() const { return FContent; }
    void SetContent(const QString& value) { FContent = value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }

    // Description, title, content and the default flag.
    void Copy(const TMessageTemplate& source);

private:
    QString FDescription;
    QString FContent;
    QString FTitle;
    bool FIsDefault = false;
};

} // namespace Owsettings
