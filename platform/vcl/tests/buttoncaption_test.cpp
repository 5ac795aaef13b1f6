/*
 * Drives mouse events at a label attached to a check box or radio button and checks that the
 * button reacts as if it had been hit itself. The first test runs a table of single presses and
 * releases, looking at both the checked state and the focus. The second covers exclusive choice
 * between radio buttons, repeated clicks and double clicks.
 */
#include "platform/vcl/buttoncaption.h"

#include "platform/vcl/checkbox.h"
#include "platform/vcl/form.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(ButtonCaptionTest, ALeftClickOnTheCaptionClicksItsButtonAndOtherButtonsDoNothing)
{
    struct Case {
        const char* Name;
        Qt::MouseButton Button;
        bool ReleasedOutside;
        bool Enabled;
        bool Toggled;
    };
    const Case cases[] = {
        {"left click", Qt::LeftButton, false, true, true},
        {"right click", Qt::RightButton, false, true, false},
        {"middle click", Qt::MiddleButton, false, true, false},
        {"released away from the caption", Qt::LeftButton, true, true, false},
        {"disabled box", Qt::LeftButton, false, false, false},
    };
    // Each case builds its own form, so neither the checked state nor the focus carries over from
    // the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Vcl::TForm form;
        auto* layout = new QVBoxLayout(&form);
        auto* box = new Vcl::TCheckBox(&form);
        auto* caption = new Vcl::TLabel(&form);
        caption->setText(QStringLiteral("Dostawa towarów, o której mowa w art. 129 ustawy"));
        auto* other = new Vcl::TButton(&form);
        for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(caption), static_cast<QWidget*>(other)})
            layout->addWidget(control);
        Vcl::AttachCaption(box, caption);
        // Disabling comes after the attachment, so the caption has to respect the state the box
        // has at the time of the click.
        box->setEnabled(c.Enabled);
        form.show();
        form.activateWindow();
        // A widget reports focus only while its window is active, so the focus check below depends
        // on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Focus starts on another control, so finding it on the box afterwards shows that the
        // press moved it.
        other->setFocus();
        const QPoint on = caption->rect().center();
        QTest::mousePress(caption, c.Button, Qt::NoModifier, on);
        // A y of -20 lies above the label's rectangle. In that case the box stays unchecked but
        // still has the focus, which the press alone gave it.
        QTest::mouseRelease(caption, c.Button, Qt::NoModifier, c.ReleasedOutside ? QPoint(on.x(), -20) : on);
        EXPECT_EQ(box->Checked(), c.Toggled);
        // The left button's press gives the box the focus, as a press on the box itself does.
        EXPECT_EQ(box->hasFocus(), c.Button == Qt::LeftButton && c.Enabled);
    }
}

TEST(ButtonCaptionTest, TheCaptionOfARadioButtonChoosesItAndADoubleClickIsTwoClicks)
{
    Vcl::TForm form;
    auto* layout = new QVBoxLayout(&form);
    auto* first = new Vcl::TRadioButton(&form);
    auto* second = new Vcl::TRadioButton(&form);
    auto* secondCaption = new Vcl::TLabel(&form);
    secondCaption->setText(QStringLiteral("Korekta podatku naliczonego od nabycia środków trwałych"));
    auto* box = new Vcl::TCheckBox(&form);
    auto* boxCaption = new Vcl::TLabel(&form);
    boxCaption->setText(QStringLiteral("Import usług"));
    for (QWidget* control : std::initializer_list<QWidget*>{first, second, secondCaption, box, boxCaption})
        layout->addWidget(control);
    Vcl::AttachCaption(second, secondCaption);
    Vcl::AttachCaption(box, boxCaption);
    first->SetChecked(true);
    form.show();
    QTest::mouseClick(secondCaption, Qt::RightButton);
    EXPECT_TRUE(first->Checked());
    int secondClicks = 0;
    // Connected before both left clicks, yet the count ends at 1: clicking the caption of the
    // radio button already chosen emits nothing more.
    QObject::connect(second, &QAbstractButton::clicked, [&secondClicks] { ++secondClicks; });
    QTest::mouseClick(secondCaption, Qt::LeftButton);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    QTest::mouseClick(secondCaption, Qt::LeftButton);
    EXPECT_TRUE(second->Checked());
    EXPECT_EQ(secondClicks, 1);
    // The box starts unchecked, so two toggles bring it back to unchecked; if the second press
    // were lost it would end checked. The single click afterwards shows that the caption still
    // works.
    QTest::mouseDClick(boxCaption, Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    QTest::mouseClick(boxCaption, Qt::LeftButton);
    EXPECT_TRUE(box->Checked());
}

} // namespace
