#include "glossa/windowtexts.h"

#include "glossa/languageshell.h"
#include "glossa/shellloader.h"
#include "glossa/shelltable.h"
#include "glossa/textlookup.h"
#include "glossa/valuecodec.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/shellloadhooks.h"
#include "platform/vcl/stdctrls.h"

namespace Guiglossa {
namespace {

void ApplySectionTexts(Vcl::TComponent* component, LanguageShell::Section* section)
{
    if (LanguageShell::Line* line = FindLine(section, Platform::StringToAnsi(component->Name()), true))
        ApplyText(component, line->Value);
    for (int j = 0; j < component->ComponentCount(); ++j)
        ApplySectionTexts(component->Components(j), section);
}

void WithHooks(Vcl::TComponent* window, LanguageShell::Section* section)
{
    auto* hooks = dynamic_cast<Vcl::ShellLoadHooks*>(window);
    if (hooks)
        hooks->OnBeforeShellLoad();
    ApplySectionTexts(window, section);
    if (hooks)
        hooks->OnShellLoaded();
}

// The items of a ";"-terminated list, as many as the list has ended by ';'.
template <class SetItem>
void ApplyList(QString text, int count, SetItem set)
{
    for (int i = 0; i < count; ++i) {
        const qsizetype semi = text.indexOf(u';');
        if (semi < 0)
            break;
        set(i, text.left(semi));
        text.remove(0, semi + 1);
    }
}

// Every successful load gives the windows of the application object their texts anew.
void UpdateAllFormsStep(LanguageShell& shell)
{
    UpdateAllForms(shell);
}

const bool kWired = (SetAfterLoadStep(&UpdateAllFormsStep), true);

} // namespace

bool IsOfType(const Vcl::TComponent* object, const Vcl::TClass* cls)
{
    return object && cls && Vcl::ClassInheritsFrom(object->ClassType(), cls->Name);
}

bool IsOfType(const Vcl::TComponent* object, const char* className)
{
    return object && Vcl::ClassInheritsFrom(object->ClassType(), className);
}

bool UpdateForm(LanguageShell& shell, Vcl::TComponent* window)
{
    (void)kWired;
    if (!IsOfType(window, "TBaseForm"))
        return false;
    const QString name = window->Name().toLower();
    for (unsigned i = 0; i < shell.Sections.Count(); ++i) {
        LanguageShell::Section* section = shell.Sections[i];
        if (!section || Platform::AnsiToString(Platform::AnsiLower(section->Name)) != name)
            continue;
        WithHooks(window, section);
        return true;
    }
    return false;
}

int UpdateAllForms(LanguageShell& shell)
{
    Vcl::TApplication* app = AppObject();
    if (!app)
        return 0;
    for (int i = 0; i < app->ComponentCount(); ++i) {
        Vcl::TComponent* c = app->Components(i);
        LanguageShell::Section* section = FindSection(shell.Sections, Platform::StringToAnsi(c->Name()));
        if (!section)
            continue;
        if (IsOfType(c, "TEditMenu"))
            ApplySectionTexts(c, section);
        else if (IsOfType(c, "TBaseForm"))
            WithHooks(c, section);
    }
    return app->ComponentCount();
}

void ApplyTagTexts(Vcl::TComponent* component)
{
    if (!component)
        return;
    if (component->Tag() != 0) {
        QString text = LoadResourceText(int(component->Tag()));
        DecodeValue(text);
        if (!text.isEmpty())
            ApplyText(component, text);
    }
    for (int j = 0; j < component->ComponentCount(); ++j)
        ApplyTagTexts(component->Components(j));
}

void ApplyText(Vcl::TComponent* component, QString text)
{
    // A '%' written once (stored doubled) or as "%%" shows as one.
    qsizetype pair;
    while ((pair = text.indexOf(QStringLiteral("%%"))) >= 0)
        text.remove(pair, 1);

    if (text.startsWith(u'@')) {
        if (IsOfType(component, "TControl")) {
            if (auto* control = dynamic_cast<Vcl::TControl*>(component))
                control->SetHint(text.mid(1));
        }
        return;
    }
    if (IsOfType(component, "TComboBox")) {
        if (auto* combo = dynamic_cast<Vcl::TComboBox*>(component)) {
            const int selected = combo->ItemIndex();
            ApplyList(text, combo->ItemCount(), [combo](int i, const QString& item) { combo->SetItem(i, item); });
            combo->SetItemIndex(selected);
        }
    } else if (IsOfType(component, "TListView")) {
        if (auto* list = dynamic_cast<Vcl::TListView*>(component))
            ApplyList(text, list->ColumnCount(), [list](int i, const QString& c) { list->SetColumnCaption(i, c); });
    } else if (IsOfType(component, "TLabel")) {
        if (auto* label = dynamic_cast<Vcl::TLabel*>(component))
            label->SetCaption(text);
    } else if (IsOfType(component, "TButton")) {
        if (auto* button = dynamic_cast<Vcl::TButton*>(component))
            button->SetCaption(text);
    } else if (IsOfType(component, "TGroupBox")) {
        if (auto* box = dynamic_cast<Vcl::TGroupBox*>(component))
            box->SetCaption(text);
    } else if (IsOfType(component, "TMenuItem")) {
        if (auto* item = dynamic_cast<Vcl::TMenuItem*>(component))
            item->SetCaption(text);
    } else if (IsOfType(component, "TTabSheet")) {
        if (auto* sheet = dynamic_cast<Vcl::TTabSheet*>(component))
            sheet->SetCaption(text);
    } else if (IsOfType(component, "TWinControl")) {
        if (auto* control = dynamic_cast<Vcl::TWinControl*>(component))
            control->SetWindowText(text);
    } else if (IsOfType(component, "TSpeedButton")) {
        if (auto* button = dynamic_cast<Vcl::TSpeedButton*>(component))
            button->SetCaption(text);
    } else if (IsOfType(component, "TOpenDialog")) {
        if (auto* dialog = dynamic_cast<Vcl::TOpenDialog*>(component))
            dialog->SetTitle(text);
    }
}

} // namespace Guiglossa
