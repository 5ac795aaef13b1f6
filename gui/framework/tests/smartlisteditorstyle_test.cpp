#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlisteditorstyle.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// One editor as the list shows it; the same is drawn with the application's style and with
// the editors' style.
struct EditorStyleCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
};

void PrintTo(const EditorStyleCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::unique_ptr<QWidget> EditorStyleLineEdit(const QString& text, bool enabled, bool readOnly, QColor base,
                                             Qt::LayoutDirection direction = Qt::LeftToRight)
{
    auto edit = std::make_unique<QLineEdit>(text);
    edit->setEnabled(enabled);
    edit->setReadOnly(readOnly);
    edit->setLayoutDirection(direction);
    if (base.isValid()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, base);
        edit->setPalette(palette);
    }
    edit->resize(150, 24);
    return edit;
}

std::unique_ptr<QWidget> EditorStyleCheckBox(Qt::CheckState state, bool enabled, QColor window)
{
    auto box = std::make_unique<QCheckBox>();
    box->setTristate(state == Qt::PartiallyChecked);
    box->setCheckState(state);
    box->setEnabled(enabled);
    if (window.isValid()) {
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, window);
        box->setPalette(palette);
    }
    box->resize(19, 19);
    return box;
}

QImage EditorStyleDraw(QWidget& editor)
{
    return editor.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class SmartListEditorStyleLooks : public ::testing::TestWithParam<EditorStyleCase> {};

TEST_P(SmartListEditorStyleLooks, DrawTheSamePixelsAsTheApplicationStyle)
{
    QStyle* style = TSmartListEditorStyle::Shared();
    ASSERT_NE(style, nullptr) << "the tests run with the Fusion style";
    std::unique_ptr<QWidget> plain = GetParam().Make();
    std::unique_ptr<QWidget> copied = GetParam().Make();
    copied->setStyle(style);
    const QImage expected = EditorStyleDraw(*plain);
    // The first drawing makes the copy, the second uses it.
    EXPECT_EQ(EditorStyleDraw(*copied), expected);
    EXPECT_EQ(EditorStyleDraw(*copied), expected);
    EXPECT_EQ(copied->sizeHint(), plain->sizeHint());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmartListEditorStyleLooks,
    ::testing::Values(
        EditorStyleCase{"Edit", [] { return EditorStyleLineEdit(QStringLiteral("1 234,50"), true, false, QColor()); }},
        EditorStyleCase{"EmptyEdit", [] { return EditorStyleLineEdit(QString(), true, false, QColor()); }},
        EditorStyleCase{"DisabledEdit",
                        [] { return EditorStyleLineEdit(QStringLiteral("Żółta łódź"), false, false, QColor()); }},
        EditorStyleCase{"ReadOnlyEdit",
                        [] { return EditorStyleLineEdit(QStringLiteral("Uwagi"), true, true, QColor()); }},
        EditorStyleCase{"ColouredEdit",
                        [] { return EditorStyleLineEdit(QStringLiteral("Uwagi"), true, false, QColor(255, 255, 200)); }},
        EditorStyleCase{"RightToLeftEdit",
                        [] {
                            return EditorStyleLineEdit(QStringLiteral("Uwagi"), true, false, QColor(), Qt::RightToLeft);
                        }},
        EditorStyleCase{"Checked", [] { return EditorStyleCheckBox(Qt::Checked, true, QColor()); }},
        EditorStyleCase{"Unchecked", [] { return EditorStyleCheckBox(Qt::Unchecked, true, QColor()); }},
        EditorStyleCase{"PartlyChecked", [] { return EditorStyleCheckBox(Qt::PartiallyChecked, true, QColor()); }},
        EditorStyleCase{"DisabledChecked", [] { return EditorStyleCheckBox(Qt::Checked, false, QColor()); }},
        EditorStyleCase{"ColouredCell", [] { return EditorStyleCheckBox(Qt::Checked, true, QColor(200, 230, 255)); }}),
    [](const ::testing::TestParamInfo<EditorStyleCase>& info) { return std::string(info.param.Name); });

TEST(SmartListEditorStyle, RowEditsAndCheckBoxesUseIt)
{
    TSmartListView list;
    list.resize(400, 200);
    for (TDataType type : {dtStr, dtCheck, dtDate}) {
        TSmartListColumn* column = list.Columns()->Add();
        column->SetDataType(type);
        column->SetWidth(120);
    }
    list.show();
    list.Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja")));
    TSmartListBar* bar = list.Items()->Items(0)->Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Editor(0), nullptr);
    ASSERT_NE(bar->Editor(1), nullptr);
    ASSERT_NE(bar->Editor(2), nullptr);
    EXPECT_EQ(bar->Editor(0)->style(), TSmartListEditorStyle::Shared());
    EXPECT_EQ(bar->Editor(1)->style(), TSmartListEditorStyle::Shared());
    EXPECT_EQ(bar->Editor(2)->style(), QApplication::style()); // the date frame draws no panel
}

TEST(SmartListEditorStyle, AStyleSheetKeepsTheApplicationStyle)
{
    // A style sheet draws the editors its own way: nothing of it may be copied.
    qApp->setStyleSheet(QStringLiteral("QLineEdit { background: #c0c0c0; }"));
    EXPECT_EQ(TSmartListEditorStyle::Shared(), nullptr);
    qApp->setStyleSheet(QString());
    EXPECT_NE(TSmartListEditorStyle::Shared(), nullptr);
}

} // namespace
