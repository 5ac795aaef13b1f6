#include "storetestbase.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/textmorphlib.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/globalcontainer.h"

#include <QBuffer>
#include <QFile>

namespace Storetest {

void OrdwellStoreTest::SetUpTestSuite()
{
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
}

void OrdwellStoreTest::SetUp()
{
    FSavedFactory = TDataObjectFactory::GetCurrent();
    TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
    ASSERT_TRUE(FFolder.isValid());
}

void OrdwellStoreTest::TearDown()
{
    if (FSavedFactory)
        TDataObjectFactory::MakeCurrent(FSavedFactory);
}

QString OrdwellStoreTest::WriteFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = FFolder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

void OrdwellStoreTest::LoadBytes(Dbstorage::TDBStorage& store, const QByteArray& bytes)
{
    store.SetDataSign("FV300MOR17");
    store.SetArchiveSign("FV271MOR16_BCK");
    QByteArray copy = bytes;
    QBuffer stream(&copy);
    stream.open(QIODevice::ReadOnly);
    store.ReadArchive(stream);
}

unsigned OrdwellStoreTest::CountOf(const Dbstorage::TDBStorage& store, int typeId)
{
    const Dbstorage::TGlobalContainer* table = store.FindContainer(typeId);
    return table ? table->Count() : 0;
}

} // namespace Storetest
