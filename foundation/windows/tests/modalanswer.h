#pragma once
// A modal window answered in place of the user: shown, acted on, closed by its box when the
// acting left it without a result, hidden. No result counts as Cancel, as the close box's does.
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"

template <class Act>
Vcl::TModalResult AnswerModal(Vcl::TForm& form, Act&& act)
{
    form.SetModalResult(Vcl::mrNone);
    form.show();
    act(form);
    if (form.isVisible() && form.ModalResult() == Vcl::mrNone)
        form.close();
    form.hide();
    return form.ModalResult() == Vcl::mrNone ? Vcl::mrCancel : form.ModalResult();
}
