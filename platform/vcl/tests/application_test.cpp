// What a command lets escape reaches the user as the platform's application shows it: an error
// box with its message, and the program goes on. The test program runs under the application
// object the programs use, and the user acts through the window system's event path.
#include "platform/os/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Keeps the boxes shown; every box is answered with OK.
class ExceptionBoxes : public Vcl::TDialogService {
public:
    ExceptionBoxes() : FPrevious(Vcl::SetDialogService(this)) {}
    ~ExceptionBoxes() override { Vcl::SetDialogService(FPrevious); }
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        Shown.append({text, caption, flags});
        return Vcl::IDOK;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override { return form.ExecModal(); }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }

    struct Box {
        QString Text;
        QString Caption;
        unsigned Flags;
    };
    QList<Box> Shown;

private:
    Vcl::TDialogService* FPrevious;
};

class ApplicationExceptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTitle = Vcl::Application()->Title();
        Vcl::Application()->SetTitle(QStringLiteral("Program próbny"));
    }
    void TearDown() override { Vcl::Application()->SetTitle(FTitle); }

    ExceptionBoxes Boxes;

private:
    QString FTitle;
};

TEST_F(ApplicationExceptions, AClickWhoseHandlerThrowsIsShownAndTheWindowGoesOn)
{
    Vcl::TForm form;
    auto* failing = new Vcl::TButton(&form);
    auto* working = new Vcl::TButton(&form);
    failing->move(0, 0);
    working->move(0, 40);
    int thrown = 0;
    QObject::connect(failing, &QPushButton::clicked, &form, [&thrown] {
        if (++thrown == 1)
            throw Exception(QStringLiteral("Nie można zapisać pliku danych."));
        throw 42; // anything else is shown with an empty message
    });
    int worked = 0;
    QObject::connect(working, &QPushButton::clicked, &form, [&worked] { ++worked; });
    form.show();

    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(working, Qt::LeftButton);

    ASSERT_EQ(Boxes.Shown.size(), 2);
    EXPECT_EQ(Boxes.Shown[0].Text, QStringLiteral("Nie można zapisać pliku danych."));
    EXPECT_EQ(Boxes.Shown[0].Caption, QStringLiteral("Program próbny"));
    EXPECT_EQ(Boxes.Shown[0].Flags, unsigned(Vcl::MB_OK | Vcl::MB_ICONERROR));
    EXPECT_EQ(Boxes.Shown[1].Text, QString());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(worked, 1);
}

TEST_F(ApplicationExceptions, AModalWindowGoesOnAfterAHandlerThrows)
{
    Vcl::TForm form;
    auto* failing = new Vcl::TButton(&form);
    auto* ok = new Vcl::TButton(&form);
    ok->move(0, 40);
    QObject::connect(failing, &QPushButton::clicked, &form,
                     [] { throw Exception(QStringLiteral("Nie można odczytać obiektu.")); });
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.SetModalResult(Vcl::mrOk); });
    bool openAfterwards = false;
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(failing, Qt::LeftButton);
        openAfterwards = form.isVisible();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(form.ShowModal(), Vcl::mrOk);
    EXPECT_TRUE(openAfterwards);
    ASSERT_EQ(Boxes.Shown.size(), 1);
    EXPECT_EQ(Boxes.Shown[0].Text, QStringLiteral("Nie można odczytać obiektu."));
}

// A close that fails on its way (a store that cannot save the window's object) is shown and
// keeps the window open without a result, however it was asked for; the next close goes on.
TEST_F(ApplicationExceptions, AFailingCloseKeepsTheWindowOpen)
{
    Vcl::TForm form;
    auto* ok = new Vcl::TButton(&form);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.SetModalResult(Vcl::mrOk); });
    bool fail = true;
    int closed = 0;
    form.OnCloseQuery = [&fail](Vcl::TComponent*, bool&) {
        if (fail)
            throw Exception(QStringLiteral("Błąd zapisu."));
    };
    form.OnClose = [&closed](Vcl::TComponent*, Vcl::TCloseAction&) { ++closed; };
    QList<int> resultsAfterFailure;
    bool openAfterFailures = false;
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(ok, Qt::LeftButton);
        resultsAfterFailure << form.ModalResult();
        form.close(); // the close box
        resultsAfterFailure << form.ModalResult();
        openAfterFailures = form.isVisible();
        fail = false;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(form.ShowModal(), Vcl::mrOk);
    EXPECT_TRUE(openAfterFailures);
    EXPECT_EQ(resultsAfterFailure, (QList<int>{Vcl::mrNone, Vcl::mrNone}));
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(Boxes.Shown.size(), 2);
    EXPECT_EQ(Boxes.Shown[1].Text, QStringLiteral("Błąd zapisu."));
}

TEST(ApplicationTitle, IsTheProgramsDisplayNameUntilTheProgramSetsOne)
{
    Vcl::TApplication application;
    EXPECT_EQ(application.Title(), QGuiApplication::applicationDisplayName());
    application.SetTitle(QStringLiteral("Kalkulator"));
    EXPECT_EQ(application.Title(), QStringLiteral("Kalkulator"));
}

} // namespace
