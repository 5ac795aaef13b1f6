#pragma once
// Setting the texts of whole windows from a shell: the window's section is named like the
// window, each line like the component that takes its value. Windows of the host program
// are recognised by class name, so those built in another module are handled alike.
#include <QString>

namespace Vcl {
class TComponent;
struct TClass;
}

namespace Guiglossa {

class LanguageShell;

// True when the object's class, or one of its ancestors, bears exactly the class's name.
bool IsOfType(const Vcl::TComponent* object, const Vcl::TClass* cls);
bool IsOfType(const Vcl::TComponent* object, const char* className);

// One window descending from TBaseForm, with its hooks around the work; false (nothing
// called) for another class or a window without a section.
bool UpdateForm(LanguageShell& shell, Vcl::TComponent* window);
// Every TBaseForm window and TEditMenu of the application object that has a section;
// returns the application object's component count.
int UpdateAllForms(LanguageShell& shell);
// A component tree whose texts come from the string resources numbered by their Tags.
void ApplyTagTexts(Vcl::TComponent* component);
// One text to one component, by the first class of the table that the component is.
void ApplyText(Vcl::TComponent* component, QString text);

} // namespace Guiglossa
