/*
 * Turns an 8-bit ANSI error message into the text its base exception keeps.
 */
#include "storage/databaseerror.h"

#include "platform/os/ansicodec.h"

namespace Network {

EDatabaseError::EDatabaseError(const QByteArray& message) : Exception(Platform::AnsiToString(message)) {}

EDatabaseError::~EDatabaseError() = default;

} // namespace Network
