#pragma once
// The start-up's messages, shown as the program's error boxes (caption: the application
// title) before glossa's texts exist.
#include "foundation/messagesink.h"

class TStartupMessageBox : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override;
};
