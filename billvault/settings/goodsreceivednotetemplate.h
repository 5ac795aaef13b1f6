#pragma once
// The layout of goods-received notes: as the order's.
#include "billvault/settings/documenttemplate.h"

namespace Owsettings {

class TGoodsReceivedNoteTemplate : public TDocumentTemplate {
public:
    TGoodsReceivedNoteTemplate();

    void InitializeDefaultMatrix() override;
    std::unique_ptr<TDocumentTemplate> Prolifer() const override;
    // False, with the default elements back, when the layout breaks the kind's rules.
    bool Verify() override;
};

} // namespace Owsettings
