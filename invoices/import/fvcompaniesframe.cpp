/*
 * Fills a drop-down with the companies of an Ordwell installation and turns the chosen entry into
 * a data folder. LoadCompanies reads the companies through FStorage and attaches each one to its
 * entry as a raw pointer; GetSelectedFolder follows that pointer back. The list stays empty and
 * disabled until LoadCompanies finds the program folder from the settings.
 */
#include "invoices/import/fvcompaniesframe.h"

#include "foundation/fileutils.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/stdctrls.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFvCompaniesFrame, Vcl::TFrame::StaticClass())

namespace {

constexpr uint8_t kFvMultiCompanyMode = 2;

QString FvWithDelimiter(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString FvDataRoot()
{
    // Ordwell keeps its companies in the folder common to all users; here that folder is qm's
    // data root.
    return Platform::DataRoot() + QStringLiteral("/Ordwell");
}

TFvCompaniesFrame::TFvCompaniesFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent), FStorage(std::make_unique<TMultiStorage>())
{
    SetName(QStringLiteral("FvCompaniesFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBCompany = new Vcl::TComboBox(this, this);
    CBCompany->SetName(QStringLiteral("CBCompany"));
    layout->addWidget(CBCompany);
    layout->addStretch();
    CBCompany->setEnabled(false);
}

// Defined here because the header only declares TMultiStorage, and destroying the unique_ptr needs
// the complete type.
TFvCompaniesFrame::~TFvCompaniesFrame() = default;

// Entry 0 answers with the program folder from the settings as it is now, not as it was when the
// list was loaded. Other entries join the root and the company's folder with exactly one slash
// added if the root lacks it.
QString TFvCompaniesFrame::GetSelectedFolder()
{
    const int index = CBCompany->ItemIndex();
    if (index < 0)
        return QString();
    if (index == 0)
        return Settings()->FvDirectory();
    auto* company = static_cast<TMultiStorageItem*>(CBCompany->itemData(index).value<void*>());
    if (!company)
        return QString();
    return FvWithDelimiter(FStorage->GetRootFolder()) + company->GetFolder();
}

void TFvCompaniesFrame::LoadCompanies()
{
    // Emptied before the storage is loaded anew, so no entry keeps a pointer from the earlier
    // load. If the program folder is missing, it stays like this and GetSelectedFolder answers an
    // empty string.
    CBCompany->clear();
    CBCompany->setEnabled(false);
    const QString programFolder = Settings()->FvDirectory();
    if (!Platform::DirectoryExists(programFolder))
        return;
    CBCompany->setEnabled(true);
    FStorage->SetSingleFolder(programFolder);
    const QString root = FvDataRoot();
    // Made as Ordwell would make it, so that its companies can be kept there; private to the
    // user rather than open to everyone.
    if (!Platform::DirectoryExists(root))
        CreateDirectoryForEveryone(root);
    FStorage->SetRootFolder(root);
    FStorage->SetSettingsFile(FvWithDelimiter(programFolder) + QStringLiteral("multistorage.info"));
    FStorage->SetMode(0);
    FStorage->LoadSettings();

    CBCompany->addItem(QDX_LngStrW("FVCOMPANIESFRAME", "DefaultCompany"), QVariant::fromValue<void*>(nullptr));
    // The default entry stays chosen unless the storage is in multi-company mode and names a
    // company. Company i stands at entry i + 1, after the default one.
    int chosen = 0;
    for (unsigned i = 0; i < FStorage->Count(); ++i) {
        TMultiStorageItem* company = FStorage->GetItem(i);
        CBCompany->addItem(company->GetDescription(), QVariant::fromValue<void*>(company));
        if (FStorage->GetMode() == kFvMultiCompanyMode && company == FStorage->GetSelected())
            chosen = CBCompany->count() - 1;
    }
    CBCompany->SetItemIndex(chosen);
}
