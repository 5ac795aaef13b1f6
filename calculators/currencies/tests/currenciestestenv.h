#pragma once
// What the currency calculator's tests share: the start-up of the program (textmorph and
// ratebook bound from the deliverables folder, the factory registered), Polish regional
// settings, and the bank's sample files.
#include "calculators/currencies/mainform.h"
#include "calculators/shell/calcapplication.h"
#include "foundation/windows/messageboxes.h"
#include "platform/os/programfolder.h"
#include "platform/os/regionalsettings.h"

#include <QFile>

#include <gtest/gtest.h>

inline void StartCurrenciesForTest()
{
    static const bool started = [] {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        InitLibraries();
        Platform::SetProgramFolder(QString());
        Calcshell::SetCalcProductName(QStringLiteral("Kalkulator walut 2018"));
        SetMsgBoxCaption(Calcshell::MyApp()->Title());
        return true;
    }();
    (void)started;
    Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
}

inline QByteArray NbpSampleFile(const char* name)
{
    QFile file(QStringLiteral("/work/shared/data/nbp/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing sample " << name;
    return file.readAll();
}
