#pragma once
// The recording dialog service with a save chooser that answers as a test says, and keeps
// what it was asked.
#include "foundation/windows/tests/recordingdialogservice.h"

#include <QList>

class TAnsweringDialogs : public TRecordingDialogService {
public:
    bool ChooseSaveFile(Vcl::TFileChoice& choice) override
    {
        SaveChoices.append(choice);
        if (SaveAnswer.isEmpty())
            return false;
        choice.FileName = SaveAnswer;
        return true;
    }

    QList<Vcl::TFileChoice> SaveChoices;
    QString SaveAnswer; // empty: the user cancels the chooser
};
