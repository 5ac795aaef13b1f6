#include "app/startupmessagebox.h"

#include "foundation/myapplication.h"

#include <QMessageBox>

void TStartupMessageBox::ErrorMsg(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, MyApp()->Title(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
