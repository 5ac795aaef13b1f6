#pragma once
// The equipment record ("ewidencja wyposażenia"): the low-value equipment bought for the
// business with its purchase, its position in the book and its liquidation, as one wide table
// on landscape pages under a title that names the company and its NIP.
#include "printing/documents/designeddocumentscript.h"

namespace Qmdataspace {
class TEquipmentRecord;
}

class TEquipmentRecordScript : public TDesignedDocumentScript {
public:
    TEquipmentRecordScript() = default;

    void LoadPageLayout(const TMySettings& settings) override;
    // Turns the application's printer to landscape and leaves it so.
    void Make(QStringList& output) override;

    // The record to print; not owned, set before Make.
    Qmdataspace::TEquipmentRecord* EquipmentRecord() const { return FEquipmentRecord; }
    void SetEquipmentRecord(Qmdataspace::TEquipmentRecord* value) { FEquipmentRecord = value; }

protected:
    virtual void GenerateBody();

private:
    Qmdataspace::TEquipmentRecord* FEquipmentRecord = nullptr;
};
