#pragma once
// A dialog service that answers in place of the user and records what the program asked.
// Installed for the life of the object.
#include "foundation/windows/tests/modalanswer.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"

#include <QStringList>

#include <functional>

class TRecordingDialogService : public Vcl::TDialogService {
public:
    struct Box {
        QString Text;
        QString Caption;
        unsigned Flags;
    };

    TRecordingDialogService() : FPrevious(Vcl::SetDialogService(this)) {}
    ~TRecordingDialogService() override { Vcl::SetDialogService(FPrevious); }

    int MessageBox(const QString& text, const QString& caption, unsigned flags) override
    {
        Boxes.append({text, caption, flags});
        return BoxAnswer;
    }
    // Shows the window, lets the test act on it as the user would, and returns what the
    // window's own controls made of it (no result yet: the window is closed by its box).
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        return AnswerModal(form, [this](Vcl::TForm& shown) {
            if (OnModal)
                OnModal(shown);
        });
    }
    // The texts of the boxes shown, in order.
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const Box& box : Boxes)
            texts << box.Text;
        return texts;
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }

    QList<Box> Boxes;
    QStringList Modal;
    int BoxAnswer = Vcl::IDOK;
    std::function<void(Vcl::TForm&)> OnModal;

private:
    Vcl::TDialogService* FPrevious;
};
