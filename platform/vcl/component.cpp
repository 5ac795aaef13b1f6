/*
 * Implements the class records, the ownership tree of components and the application object at its
 * root. Type tests walk a chain of records by name, so they need no C++ type information. A
 * component enters its owner's list on construction and leaves it on destruction; the list and the
 * component's owner pointer change together. The application object adds the window title, the
 * main window and the error box for escaped exceptions.
 */
#include "platform/vcl/application.h"

#include "platform/os/exception.h"
#include "platform/vcl/dialogservice.h"

#include <QGuiApplication>
#include <QMdiArea>

#include <deque>
#include <exception>
#include <memory>

namespace Vcl {

const TClass* NamedClass(const char* name, const TClass* parent)
{
    // The record keeps the name pointer, not a copy, so the text must live as long as the process.
    // The same name under another parent gets a record of its own.
    static std::deque<TClass> records; // stable addresses for the life of the process
    for (const TClass& r : records) {
        if (r.Parent == parent && QByteArrayView(r.Name) == QByteArrayView(name))
            return &r;
    }
    records.push_back(TClass{name, parent});
    return &records.back();
}

bool ClassInheritsFrom(const TClass* cls, const char* name)
{
    // Compares the text, not the pointers, as equal names from two modules may have different
    // addresses. A null class gives false.
    for (; cls; cls = cls->Parent) {
        if (QByteArrayView(cls->Name) == QByteArrayView(name))
            return true;
    }
    return false;
}

const TClass* TComponent::StaticClass()
{
    static const TClass* record = NamedClass("TComponent", NamedClass("TPersistent", NamedClass("TObject", nullptr)));
    return record;
}

const TClass* TComponent::ClassType() const
{
    return StaticClass();
}

QString TComponent::ClassName() const
{
    return QString::fromLatin1(ClassType()->Name);
}

bool TComponent::InheritsFrom(const char* className) const
{
    return ClassInheritsFrom(ClassType(), className);
}

TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Each owned component leaves this list when it is destroyed (so do components that a
    // destroyed widget takes with it as its Qt children).
    while (!FComponents.isEmpty())
        delete FComponents.takeLast();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

QString TComponent::Name() const
{
    // With the flag set and no name given, a TApplication would answer "Application".
    if (FName.isEmpty() && FNameFromClass) {
        const QString cls = ClassName();
        return cls.startsWith(u'T') ? cls.mid(1) : cls;
    }
    return FName;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->FOwner == this)
        return;
    // Leaving the former owner first keeps a component in one list only, so it is not deleted
    // twice.
    if (component->FOwner)
        component->FOwner->RemoveComponent(component);
    component->FOwner = this;
    FComponents.append(component);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this)
        return;
    FComponents.removeOne(component);
    component->FOwner = nullptr;
}

VCL_DEFINE_CLASS(TApplication, TComponent::StaticClass())

QMdiArea* TApplication::MDIClient() const
{
    return FMDIClient.data();
}

void TApplication::SetMDIClient(QMdiArea* client)
{
    FMDIClient = client;
}

QWidget* TApplication::MainForm() const
{
    // The area's top-level window, worked out at each call, so it follows the area if that is
    // moved to another window.
    return FMDIClient ? FMDIClient->window() : nullptr;
}

QString TApplication::Title() const
{
    return FTitle ? *FTitle : QGuiApplication::applicationDisplayName();
}

void TApplication::SetTitle(const QString& title)
{
    FTitle = title;
}

void TApplication::HandleException()
{
    const std::exception_ptr error = std::current_exception();
    if (!error)
        return;
    // The inner try sorts the exception by type. A throw from one of its handlers passes by the
    // handlers beside it, so the outer try is needed to stop it.
    try {
        try {
            std::rethrow_exception(error);
        } catch (const Exception& e) {
            ShowException(e);
        } catch (...) {
            ShowException(Exception());
        }
    } catch (...) {
    }
}

void TApplication::ShowException(const Exception& error)
{
    DialogService().MessageBox(error.Message(), Title(), MB_OK | MB_ICONERROR);
}

TApplication* Application()
{
    // Never deleted, so process exit does not run its destructor or, through it, those of the
    // components it owns.
    static TApplication* app = new TApplication; // lives as long as the process
    return app;
}

} // namespace Vcl
