#pragma once
#include "platform/vcl/classinfo.h"

#include <QList>
#include <QString>

namespace Vcl {

// The class library's component: a Name, a Tag and an Owner that destroys what it owns, with
// the owned components in the order they were made. Ownership is separate from Qt's parent
// tree (a label owned by a form may sit in a panel's layout).
class VCL_EXPORT TComponent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const TClass* StaticClass();
    virtual const TClass* ClassType() const;
    QString ClassName() const;
    // Exact, case-sensitive test by class name along the class chain.
    bool InheritsFrom(const char* className) const;

    TComponent* Owner() const { return FOwner; }
    // A form without a name of its own is named after its class without the leading "T".
    QString Name() const;
    void SetName(const QString& name) { FName = name; }
    qintptr Tag() const { return FTag; }
    void SetTag(qintptr tag) { FTag = tag; }

    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.value(index); }
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

protected:
    bool FNameFromClass = false;

private:
    TComponent* FOwner = nullptr;
    QString FName;
    qintptr FTag = 0;
    QList<TComponent*> FComponents;
};

} // namespace Vcl
