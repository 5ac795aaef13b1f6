// qm: the revenue-and-expense book. The start-up sequence grows with the application shell;
// until then the program shows what is built so far and ends with 0 when closed.
#include "platform/os/programfolder.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qm"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("qm"));
    auto* label = new QLabel(&window);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(16);
    label->setText(QStringLiteral("qm\n\nProgram folder: %1\nData folder: %2")
                       .arg(Platform::ProgramFolder(), Platform::DataRoot()));
    window.setCentralWidget(label);
    window.resize(480, 200);
    window.show();
    return app.exec();
}
