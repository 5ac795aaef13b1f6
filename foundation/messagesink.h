#pragma once
// Where the start-up sends a message it must show before the program's message boxes and
// texts exist. The program puts a real box behind it; tests record what would be shown.
#include <QString>

class TMessageSink {
public:
    virtual ~TMessageSink();
    // An error the user must see before the program goes on (or ends).
    virtual void ErrorMsg(const QString& text) = 0;
};
