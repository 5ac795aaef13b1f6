#pragma once
// The start-up's messages shown as error boxes, before the program's own message boxes and
// texts exist. The caption is the application title.
#include "foundation/messagesink.h"

class TStartupMessageBox : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override;
};
