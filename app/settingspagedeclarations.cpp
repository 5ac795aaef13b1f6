/*
 * Builds a settings page with four edits and moves their texts to and from the settings object.
 * The constructor makes and places the controls and gives the group box and labels their texts;
 * LoadSettings then fills the edits and SaveSettings writes them back. In between, a typed text
 * lives in the edits alone, so a page that is not saved changes no setting.
 */
#include "app/settingspagedeclarations.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/strutils.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageDeclarations, TAppSettingsFrame::StaticClass())

TSettingsPageDeclarations::TSettingsPageDeclarations(Vcl::TComponent* owner, QWidget* parent)
    : TAppSettingsFrame(owner, parent)
{
    SetName(QStringLiteral("SettingsPageDeclarations"));
    SetCaption(QDX_LngStrW("SETTINGSPAGEDECLARATIONS", "SettingsPageDeclarations"));
    auto* layout = new QVBoxLayout(this);
    GBVat7 = new Vcl::TGroupBox(this, this);
    GBVat7->SetName(QStringLiteral("GBVat7"));
    auto* grid = new QGridLayout(GBVat7);
    // The page owns each control while the group box is its parent widget. The name given here is
    // the one repeated as the text key in ApplyControlTexts below.
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, GBVat7);
        made->SetName(QString::fromLatin1(name));
        made->setWordWrap(true);
        return made;
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, GBVat7);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    LVat7TaxOffice = label("LVat7TaxOffice");
    EVat7TaxOffice = edit("EVat7TaxOffice");
    LVat7Person = label("LVat7Person");
    LVat7FirstName = label("LVat7FirstName");
    EVat7FirstName = edit("EVat7FirstName");
    LVat7LastName = label("LVat7LastName");
    EVat7LastName = edit("EVat7LastName");
    LVat7Phone = label("LVat7Phone");
    EVat7Phone = edit("EVat7Phone");
    // The last two numbers are the row and column span: the tax office and the person heading run
    // across both columns, while rows 3 to 5 keep the label in column 0 and its edit in column 1.
    grid->addWidget(LVat7TaxOffice, 0, 0, 1, 2);
    grid->addWidget(EVat7TaxOffice, 1, 0, 1, 2);
    grid->addWidget(LVat7Person, 2, 0, 1, 2);
    grid->addWidget(LVat7FirstName, 3, 0);
    grid->addWidget(EVat7FirstName, 3, 1);
    grid->addWidget(LVat7LastName, 4, 0);
    grid->addWidget(EVat7LastName, 4, 1);
    grid->addWidget(LVat7Phone, 5, 0);
    grid->addWidget(EVat7Phone, 5, 1);
    layout->addWidget(GBVat7);
    layout->addStretch();
    // The edits are left out because LoadSettings fills them. A new label needs its own pair here,
    // as nothing else in the constructor gives it a text.
    ApplyControlTexts("SETTINGSPAGEDECLARATIONS",
                      {{GBVat7, "GBVat7"}, {LVat7TaxOffice, "LVat7TaxOffice"}, {LVat7Person, "LVat7Person"},
                       {LVat7FirstName, "LVat7FirstName"}, {LVat7LastName, "LVat7LastName"},
                       {LVat7Phone, "LVat7Phone"}});
}

void TSettingsPageDeclarations::LoadSettings()
{
    const TMySettings* settings = Settings();
    EVat7TaxOffice->setText(settings->Vat7TaxOffice());
    EVat7FirstName->setText(settings->Vat7FirstName());
    EVat7LastName->setText(settings->Vat7LastName());
    EVat7Phone->setText(settings->Vat7Phone());
}

void TSettingsPageDeclarations::SaveSettings()
{
    TMySettings* settings = Settings();
    // Only the stored text is trimmed: " Jan " is saved as "Jan", while the edit shows the blanks
    // until the next LoadSettings.
    settings->SetVat7TaxOffice(Trim(EVat7TaxOffice->text()));
    settings->SetVat7FirstName(Trim(EVat7FirstName->text()));
    settings->SetVat7LastName(Trim(EVat7LastName->text()));
    settings->SetVat7Phone(Trim(EVat7Phone->text()));
}

TSettingsPageDeclarations*& SettingsPageDeclarations()
{
    // Returned by reference, so a caller can set or clear the one shared pointer; it is null until
    // someone does, and nothing is created here.
    static TSettingsPageDeclarations* page = nullptr;
    return page;
}
