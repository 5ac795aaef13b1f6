#pragma once
// What the tests of lateint's and arrears' main windows share: a private data root, Polish
// number and date forms, a fixed clock, answered message boxes, the date picker and the
// rate-table editor, and a way to pick a day as the user does.
#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestmainwnd.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/interest/ratetablefiles.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcdatafolder.h"
#include "calculators/shell/calcwindows.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class InterestWndFixture : public ::testing::Test {
protected:
    void StartInterestFixture(const QString& productName, uint8_t editorKind)
    {
        ASSERT_TRUE(Root.isValid());
        qputenv("QM_DATA_HOME", QFile::encodeName(Root.path()));
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        Platform::SetFixedDateTime(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
        Calcshell::SetCalcProductName(productName);
        SetMsgBoxCaption(Calcshell::MyApp()->Title());
        Calendar = std::make_unique<TCalendarWnd>();
        Calcshell::CalendarWnd = Calendar.get();
        Editor = std::make_unique<TInterestRatesWnd>(editorKind);
        InterestRatesWnd = Editor.get();
    }
    void TearDown() override
    {
        InterestRatesWnd = nullptr;
        Calcshell::CalendarWnd = nullptr;
        SetMsgBoxCaption(QString());
        Platform::ResetClock();
        Platform::ResetRegionalSettings();
        qunsetenv("QM_DATA_HOME");
    }

    QString DataPath(const QString& fileName) const { return Calcshell::CalcDataDirectory() + fileName; }
    // The default table of the kind in its file, as a program that has run before left it.
    void WriteRateTable(uint8_t kind, const QString& fileName)
    {
        QFile file(DataPath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Mortaxcalc::DefaultRateTableBytes(kind));
    }
    QByteArray DataFile(const QString& fileName) const
    {
        QFile file(DataPath(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void PickDay(QPushButton* button, const QDate& day)
    {
        Dialogs.OnModal = [day](Vcl::TForm& form) {
            auto& calendar = dynamic_cast<TCalendarWnd&>(form);
            calendar.Calendar->setSelectedDate(day);
            QTest::mouseClick(calendar.BOK, Qt::LeftButton);
        };
        QTest::mouseClick(button, Qt::LeftButton);
        Dialogs.OnModal = nullptr;
    }
    // Types the amount and presses Enter in the field, as the user runs the calculation.
    void EnterAmount(TInterestMainWnd& wnd, const QString& amount)
    {
        wnd.EAmount->clear();
        QTest::keyClicks(wnd.EAmount, amount);
        QTest::keyClick(wnd.EAmount, Qt::Key_Return);
    }
    static QStringList ResultRow(const TInterestMainWnd& wnd, int index)
    {
        QStringList cells;
        QTreeWidgetItem* item = wnd.ListView->topLevelItem(index);
        for (int column = 0; item && column < 5; ++column)
            cells << item->text(column);
        return cells;
    }
    static void SaveScreenshot(QWidget& wnd, const char* name)
    {
        Testing::SaveScreenshot(&wnd, QString::fromLatin1(name));
    }

    QTemporaryDir Root;
    TRecordingDialogService Dialogs;
    std::unique_ptr<TCalendarWnd> Calendar;
    std::unique_ptr<TInterestRatesWnd> Editor;
};
