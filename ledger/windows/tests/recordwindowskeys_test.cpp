// The record windows from the keyboard: the payroll, the fixed-assets record and the equipment
// record open in their list, Tab leaves the list for the button row and goes along it left to
// right back into the list, Shift+Tab from the list reaches "Dodaj", and Space on "Dodaj" opens
// the editor of a new item. Of the three, only the equipment record keeps a least size.
#include "assetwindowstest.h"

#include "gui/framework/smartlistview.h"
#include "gui/lists/objectsframe.h"
#include "ledger/windows/assetrecordbasewnd.h"
#include "ledger/windows/employeesframe.h"
#include "ledger/windows/equipmentrecorditemsframe.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "ledger/windows/payrollwnd.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QWindow>

#include <vector>

namespace {

struct TRecordWindowCase {
    const char* Window;
    const char* Editor;
    void (*Open)(QWidget*);
    // The list frame and the window's bottom row as the user meets them.
    std::function<TObjectsFrame*(Vcl::TForm&)> Frame;
};

const std::vector<TRecordWindowCase>& RecordWindowCases()
{
    static const std::vector<TRecordWindowCase> cases = {
        {"PayrollWnd", "EmployeeWnd", ShowPayrollWindow,
         [](Vcl::TForm& form) -> TObjectsFrame* { return static_cast<TPayrollWnd&>(form).EmployeesFrame; }},
        {"FixedAssetsRecordWnd", "FixedAssetWnd", ShowFixedAssetsRecordWindow,
         [](Vcl::TForm& form) -> TObjectsFrame* { return static_cast<TFixedAssetsRecordWnd&>(form).AssetsFrame; }},
        {"EquipmentRecordWnd", "EquipmentRecordItemWnd", ShowEquipmentRecordWindow,
         [](Vcl::TForm& form) -> TObjectsFrame* { return static_cast<TEquipmentRecordWnd&>(form).ItemsFrame; }},
    };
    return cases;
}

class RecordWindowsKeys : public Assetwindowstest::AssetWindowsFixture {};

QString FocusName()
{
    auto* component = dynamic_cast<Vcl::TComponent*>(QApplication::focusWidget());
    return component ? component->Name() : QString();
}

TEST_F(RecordWindowsKeys, TabGoesFromTheListAlongTheButtonsAndShiftTabReachesAddWhereSpaceAdds)
{
    for (const TRecordWindowCase& c : RecordWindowCases()) {
        dialogs.Modal.clear();
        QStringList stops;
        bool startsInList = false;
        dialogs.Handlers[QString::fromLatin1(c.Window)] = [&](Vcl::TForm& form) {
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            TObjectsFrame* frame = c.Frame(form);
            startsInList = QApplication::focusWidget() == frame->ListView;
            // Every stop of Tab from the list until the focus is back in it: entering the
            // frame puts the user in the list, past the frame's buttons.
            for (int i = 0; i < 12; ++i) {
                Testing::KeyThroughWindow(&form, Qt::Key_Tab);
                if (QApplication::focusWidget() == frame->ListView)
                    break;
                stops << FocusName();
            }
            ASSERT_EQ(QApplication::focusWidget(), frame->ListView) << c.Window;
            Testing::KeyThroughWindow(&form, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), frame->BAdd) << c.Window;
            Testing::KeyThroughWindow(&form, Qt::Key_Space);
            // Back in the window when the editor has gone.
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            EXPECT_EQ(QApplication::focusWidget(), frame->BAdd) << c.Window;
            Testing::ClickThroughWindow(static_cast<TAssetRecordBaseWnd&>(form).BCancel);
        };
        c.Open(nullptr);
        EXPECT_TRUE(startsInList) << c.Window;
        EXPECT_TRUE(dialogs.Modal.contains(QString::fromLatin1(c.Editor))) << c.Window;
        const QStringList row = QString::fromLatin1(c.Window) == QStringLiteral("PayrollWnd")
                                    // The employees list's own check box stands after the list.
                                    ? QStringList{QStringLiteral("CBShowArchival"), QStringLiteral("BSave"),
                                                  QStringLiteral("BCancel")}
                                    : QStringList{QStringLiteral("BPrinter"), QStringLiteral("BPreview"),
                                                  QStringLiteral("BPrint"), QStringLiteral("BPdf"),
                                                  QStringLiteral("BSave"), QStringLiteral("BCancel")};
        EXPECT_EQ(stops, row) << c.Window;
    }
}

// The equipment record cannot be made smaller than 700 x 550, its frame included; the payroll
// and the fixed-assets record take a smaller size.
TEST_F(RecordWindowsKeys, OnlyTheEquipmentRecordKeepsALeastSize)
{
    for (const TRecordWindowCase& c : RecordWindowCases()) {
        const bool bounded = QString::fromLatin1(c.Window) == QStringLiteral("EquipmentRecordWnd");
        QSize least;
        QSize taken;
        dialogs.Handlers[QString::fromLatin1(c.Window)] = [&](Vcl::TForm& form) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            QWindow* handle = form.windowHandle();
            least = handle->minimumSize().grownBy(handle->frameMargins());
            form.resize(500, 400);
            QApplication::processEvents();
            taken = form.size();
            Testing::ClickThroughWindow(static_cast<TAssetRecordBaseWnd&>(form).BCancel);
        };
        c.Open(nullptr);
        if (bounded) {
            EXPECT_EQ(least, QSize(700, 550)) << c.Window;
            EXPECT_NE(taken, QSize(500, 400)) << c.Window;
        } else {
            EXPECT_LT(least.width(), 500) << c.Window;
            EXPECT_LT(least.height(), 400) << c.Window;
            EXPECT_EQ(taken, QSize(500, 400)) << c.Window;
        }
    }
}

} // namespace
