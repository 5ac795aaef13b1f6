#pragma once
// The rows of the multilingual dictionary editor: the language (or "(domyślny)" for the
// default text) and the editable text in that language. Rows are neither added nor picked.
#include "gui/lists/objectsframe.h"

class TMultiLingualDictionaryEditFrame : public TObjectsFrame {
    VCL_CLASS(TMultiLingualDictionaryEditFrame)
public:
    explicit TMultiLingualDictionaryEditFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToRow(TSmartListItem* item) override;
    // The texts stay full Unicode on their way back.
    bool RowToObject(TSmartListItem* item, bool check) override;
    // Only while the list has no column yet: "Język" and "Wartość", 0.3 and 0.7 of the width.
    void CreateColumns() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
