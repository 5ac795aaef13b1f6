#pragma once
// What both JPK workflows do once a document is built: the error line of a rejected value, and
// the road from the file's bytes to the file (the report when there are error lines, the
// confirmation, the save chooser and the write).
#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;
class TXsdValue;

namespace Jpkgui {

// "Nieprawidłowa lub niedopuszczalna wartość (...)" naming the element, or the attribute and
// its element, by their schema names without a namespace prefix.
QString InvalidValueLine(const TXsdValue* value, const QString& text);

// True once the file is saved; false when the user gave up at any step or the save failed (the
// error was shown): the caller goes back to its dialog. The bytes are the whole file, made
// once: the confirmation shows them and the save writes them as they are.
bool ReportConfirmAndSave(QWidget* owner, const QStringList& errors, const QByteArray& fileBytes,
                          const QString& defaultName);

} // namespace Jpkgui
