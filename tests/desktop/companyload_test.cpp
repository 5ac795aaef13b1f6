// A company opened from the companies window on the desktop, as the user opens it: the question
// answered on the server's keyboard, and the loading window's label in the server's picture
// while the company's data are read. The opened company's data file is a pipe that this test
// fills only once it has looked at the server's picture, so the read is held, whatever the
// machine's speed, at the moment the user would be looking at the window.
#include "tests/desktop/serverboxes.h"
#include "tests/endtoend/booksroad.h"

#include "app/companies/companiesframe.h"
#include "app/companies/multiplecompanieswnd.h"
#include "app/loadingcompanywnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/stdctrls.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class CompanyLoadOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        // Two companies in multi-company mode, the first one open.
        MakeCompany(QStringLiteral("001"), "Firma A");
        MakeCompany(QStringLiteral("002"), "Firma B");
        ShellTestWriteBytes(Root() + QStringLiteral("/multistorage.info"),
                            "[INFO]\r\nMode=2\r\nSelectedItem=001\r\n");
        StartProgram();
        // The hint page of the first activation comes before the road, closed by its box.
        ASSERT_TRUE(AwaitFirstActivationHint());
    }
    static QString Company(const QString& folder) { return Root() + QStringLiteral("/companies/") + folder; }
    // A company folder with its description and settings naming the company.
    static void MakeCompany(const QString& folder, const char* description)
    {
        ShellTestWriteBytes(Company(folder) + QStringLiteral("/info"),
                            QByteArray("[INFO]\r\nDescription=") + description + "\r\n");
        ShellTestWriteBytes(Company(folder) + QStringLiteral("/qm.ini"),
                            QByteArray("[COMPANY]\r\nFullName=") + description + "\r\n");
    }
    // "Firmy..." of the main window: the other company chosen and "Otwórz" clicked, the question
    // answered by Enter on the server's keyboard, as the user opens it. The question's text, empty
    // when no question was answered.
    QString OpenTheOtherCompany()
    {
        QString question;
        // The windows and boxes of the road are the real ones, answered on the desktop.
        const Desktoptest::TProgramsOwnDialogs ownDialogs;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, wnd, [&] {
            TMultipleCompaniesWnd* companies = MultipleCompaniesWnd();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && Testing::InputFocus() == box->winId()) {
                watcher.stop();
                if (Testing::TypeKeyOnServer(0xff0d)) // Return: "Tak"
                    question = box->text();
            } else if (!box && companies->isVisible() && companies->isActiveWindow() &&
                       companies->CompaniesFrame->CBCompanies->currentText() != QStringLiteral("Firma B")) {
                BooksRoadPick(companies->CompaniesFrame->CBCompanies,
                              companies->CompaniesFrame->CBCompanies->findText(QStringLiteral("Firma B")));
                // The click opens the question's own loop: out of this step.
                QTimer::singleShot(0, companies, [companies] { Testing::ClickThroughWindow(companies->BOpen); });
            }
        });
        watcher.start(10);
        Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Narzędzia"), QStringLiteral("Firmy...")});
        return question;
    }
};

// What the test's own thread sees of the load: whether the program opened the data file, and
// whether the server's picture of the loading window was its drawing meanwhile.
struct TLoadSeen {
    std::atomic<bool> Reading{false};
    std::atomic<bool> Painted{false};
    // The server's last picture of the window during the load, read once the thread is done.
    QImage Shown;
};

// Waits for the program to open the pipe for reading, then for the server to show the window
// as `drawn`, and writes the data into the pipe however that went, so the load goes on.
void HoldTheLoad(const QString& pipe, Testing::TXWindow window, const QImage& drawn, const QByteArray& data,
                 TLoadSeen& seen)
{
    const QByteArray path = QFile::encodeName(pipe);
    int fd = -1;
    // A pipe without a reader cannot be opened for writing without waiting: the reader is
    // looked for until it comes.
    const QDeadlineTimer opened(std::chrono::seconds(120));
    while ((fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO && !opened.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (fd < 0)
        return;
    seen.Reading = true;
    const QDeadlineTimer painted(std::chrono::seconds(20));
    do {
        seen.Shown = Testing::ServerPictureOf(window);
        if (!seen.Shown.isNull() && Testing::DifferingAreas(drawn, seen.Shown).isEmpty()) {
            seen.Painted = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (!painted.hasExpired());
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
}

// "Firmy..." of the main window: the other company chosen and "Otwórz" clicked, the question
// "Na pewno otworzyć wybraną firmę?" answered by Enter on the server's keyboard; while the
// company's data are read the server shows the loading window as it draws itself, its label
// "Trwa wczytywanie danych i ustawień firmy. Proszę czekać..." included, and not what stood
// there before (the question and the companies window).
TEST_F(CompanyLoadOnTheDesktop, TheLoadingWindowIsOnTheScreenWhileTheCompanyIsRead)
{
    TLoadingCompanyWnd* loading = LoadingCompanyWnd();
    ASSERT_EQ(loading->LMessage->Caption(),
              QStringLiteral("Trwa wczytywanie danych i ustawień firmy. Proszę czekać..."));
    const QImage drawn = loading->grab().toImage();
    const Testing::TXWindow window = loading->winId();
    // The opened company's data: an empty store, as the program writes it.
    const QByteArray data = ShellTestStoreArchive();
    const QString pipe = Company(QStringLiteral("002")) + QStringLiteral("/qm.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TLoadSeen seen;
    std::thread holder(HoldTheLoad, pipe, window, drawn, data, std::ref(seen));

    const QString question = OpenTheOtherCompany();
    holder.join();

    EXPECT_EQ(question, QStringLiteral("Na pewno otworzyć wybraną firmę?"));
    EXPECT_TRUE(seen.Reading);
    EXPECT_TRUE(seen.Painted);
    if (!seen.Painted) {
        const QString keep = QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-roads");
        QDir().mkpath(keep);
        seen.Shown.save(keep + QStringLiteral("/LoadingCompanyWnd-during-the-load-desktop.png"));
        drawn.save(keep + QStringLiteral("/LoadingCompanyWnd-during-the-load-own.png"));
    }
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Firma B]"))) << wnd->Caption().toStdString();
    // The picture looked for is the one the window draws when shown.
    EXPECT_TRUE(Testing::DifferingAreas(drawn, loading->grab().toImage()).isEmpty());
}

// The same road: the question and then the companies window close, and the program goes on at
// once to save the open company and read the other, taking no events. Looked at as each goes:
// the windows beneath show their own drawing where it stood, not the closed window's picture.
TEST_F(CompanyLoadOnTheDesktop, TheQuestionAndTheCompaniesWindowLeaveNoPictureBehindThemBeforeTheCompanyLoads)
{
    const Testing::TUncoveredPictures beneath(QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-roads"));
    EXPECT_EQ(OpenTheOtherCompany(), QStringLiteral("Na pewno otworzyć wybraną firmę?"));
    EXPECT_TRUE(wnd->Caption().endsWith(QStringLiteral(" [Firma B]"))) << wnd->Caption().toStdString();
    // The question goes first, then the companies window.
    const QStringList gone = beneath.Gone();
    ASSERT_GE(gone.size(), 2) << gone.join(u'|').toStdString();
    EXPECT_EQ(gone[1], MultipleCompaniesWnd()->windowTitle());
    EXPECT_TRUE(beneath.Faults().isEmpty()) << beneath.Faults().join(u'\n').toStdString();
}

} // namespace
