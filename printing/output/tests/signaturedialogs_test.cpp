#include "printing/output/certificatepasswordwnd.h"
#include "printing/output/digitalsignaturewnd.h"

#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace {

class SignatureDialogsTest : public WindowTestFixture {
protected:
    static void Screenshot(QWidget& wnd, const char* name)
    {
        Testing::SaveScreenshot(&wnd, QStringLiteral("%1.png").arg(QString::fromLatin1(name)));
    }

    TRecordingDialogService Dialogs;
};

class SignatureOpenService : public TRecordingDialogService {
public:
    bool ChooseOpenFile(Vcl::TFileChoice& choice) override
    {
        Asked = choice;
        if (Answer.isEmpty())
            return false;
        choice.FileName = Answer;
        return true;
    }
    Vcl::TFileChoice Asked;
    QString Answer;
};

TEST_F(SignatureDialogsTest, ThePasswordDialogAcceptsAnyNonEmptyPasswordAndEmptiesItAtEveryShowing)
{
    TCertificatePasswordWnd wnd;
    Translate(&wnd);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Hasło certyfikatu"));
    EXPECT_EQ(wnd.LPassword->Caption(), QStringLiteral("Wprowadź hasło"));
    EXPECT_EQ(wnd.EPassword->echoMode(), QLineEdit::Password);
    struct Case {
        const char* Typed;
        bool Enabled;
    };
    for (const Case& c : {Case{"", false}, Case{" ", true}, Case{"hasło", true}}) {
        wnd.EPassword->setText(QString::fromUtf8(c.Typed));
        EXPECT_EQ(wnd.BOK->isEnabled(), c.Enabled) << c.Typed;
    }

    Dialogs.OnModal = [](Vcl::TForm& form) {
        auto& w = static_cast<TCertificatePasswordWnd&>(form);
        EXPECT_TRUE(w.EPassword->text().isEmpty());
        EXPECT_FALSE(w.BOK->isEnabled());
        // Enter in the empty field does nothing; with a password it confirms.
        QTest::keyClick(w.EPassword, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        QTest::keyClicks(w.EPassword, QStringLiteral("tajne"));
        // Every character of the password shows as "*".
        EXPECT_EQ(w.EPassword->displayText(), QStringLiteral("*****"));
        Screenshot(w, "certificatepasswordwnd");
        QTest::keyClick(w.EPassword, Qt::Key_Return);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(wnd.GetPassword(), QStringLiteral("tajne"));
    EXPECT_EQ(wnd.TakePassword(), QStringLiteral("tajne"));
    EXPECT_TRUE(wnd.EPassword->text().isEmpty());

    Dialogs.OnModal = [](Vcl::TForm& form) {
        auto& w = static_cast<TCertificatePasswordWnd&>(form);
        w.EPassword->setText(QStringLiteral("x"));
        QTest::keyClick(&w, Qt::Key_Escape);
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
}

TEST_F(SignatureDialogsTest, TheSignatureDialogNeedsACertificateFileAndGivesTrimmedValues)
{
    TDigitalSignatureWnd wnd;
    Translate(&wnd);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Podpis cyfrowy"));
    EXPECT_EQ(wnd.LSignatureContact->Caption(), QStringLiteral("Dane kontaktowe podpisanego:"));
    EXPECT_EQ(wnd.BNext->Caption(), QStringLiteral("Dalej"));
    for (const char* blank : {"", "   "}) {
        wnd.SetCertificateFile(QString::fromLatin1(blank));
        EXPECT_FALSE(wnd.BNext->isEnabled()) << '"' << blank << '"';
    }
    wnd.SetCertificateFile(QStringLiteral(" /home/biuro/podpis.p12 "));
    EXPECT_TRUE(wnd.BNext->isEnabled());
    wnd.SetReason(QStringLiteral("  Zatwierdzenie "));
    wnd.SetLocation(QStringLiteral("Kraków  "));
    wnd.SetContactInfo(QStringLiteral(" tel. 12 345 67 89"));
    Dialogs.OnModal = [](Vcl::TForm& form) {
        Screenshot(form, "digitalsignaturewnd");
        static_cast<TDigitalSignatureWnd&>(form).BNext->click();
    };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(wnd.GetCertificateFile(), QStringLiteral("/home/biuro/podpis.p12"));
    EXPECT_EQ(wnd.GetReason(), QStringLiteral("Zatwierdzenie"));
    EXPECT_EQ(wnd.GetLocation(), QStringLiteral("Kraków"));
    EXPECT_EQ(wnd.GetContactInfo(), QStringLiteral("tel. 12 345 67 89"));
    // The values stay for the next showing.
    Dialogs.OnModal = [](Vcl::TForm& form) { static_cast<TDigitalSignatureWnd&>(form).BCancel->click(); };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
    EXPECT_EQ(wnd.GetReason(), QStringLiteral("Zatwierdzenie"));
}

// Only the password prompt's "Anuluj" answers Esc; the signature dialog is left by its buttons
// or its close box.
TEST_F(SignatureDialogsTest, TheSignatureDialogIgnoresEscAndIsLeftByItsButtonsOrCloseBox)
{
    TDigitalSignatureWnd wnd;
    wnd.SetCertificateFile(QStringLiteral("/home/biuro/podpis.p12"));
    struct Case {
        const char* How;
        std::function<void(TDigitalSignatureWnd&)> Leave;
        int Result;
    };
    const Case cases[] = {
        {"Anuluj", [](TDigitalSignatureWnd& w) { w.BCancel->click(); }, Vcl::mrCancel},
        {"close box", [](TDigitalSignatureWnd& w) { w.close(); }, Vcl::mrCancel},
        {"Dalej", [](TDigitalSignatureWnd& w) { w.BNext->click(); }, Vcl::mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.How);
        Dialogs.OnModal = [&c](Vcl::TForm& form) {
            auto& w = static_cast<TDigitalSignatureWnd&>(form);
            for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.ECertificateFile),
                                    static_cast<QWidget*>(w.ESignatureReason)})
                QTest::keyClick(target, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.ModalResult(), 0);
            c.Leave(w);
        };
        EXPECT_EQ(wnd.ShowModal(), c.Result);
    }
}

TEST_F(SignatureDialogsTest, TheBrowseButtonOffersCertificatesAndTakesTheChosenFile)
{
    SignatureOpenService service;
    TDigitalSignatureWnd wnd;
    wnd.SetCertificateFile(QStringLiteral(" stary.pfx "));
    wnd.SBFile->click();
    EXPECT_EQ(service.Asked.FileName, QStringLiteral("stary.pfx"));
    EXPECT_EQ(service.Asked.Filter,
              QStringLiteral("Certyfikaty PKCS#12 (*.p12;*.pfx)|*.p12;*.pfx|Wszystkie pliki (*.*)|*.*"));
    EXPECT_EQ(wnd.GetCertificateFile(), QStringLiteral("stary.pfx"));
    service.Answer = QStringLiteral("/home/biuro/nowy.p12");
    wnd.SBFile->click();
    EXPECT_EQ(wnd.GetCertificateFile(), QStringLiteral("/home/biuro/nowy.p12"));
    EXPECT_TRUE(wnd.BNext->isEnabled());
}

} // namespace
