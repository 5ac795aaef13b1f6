#pragma once
// The book column of an entry: accounts 1 to 6 and 9 (research and development). Setting any other account, 0 included, leaves the selection as it is.
#include "ledger/windows/valuelistframe.h"

class TBookAccountFrame : public TValueListFrame {
    VCL_CLASS(TBookAccountFrame)
public:
    explicit TBookAccountFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual int GetAccount() const { return GetValue(); }
    virtual void SetAccount(int account) { SetValue(account); }
};
