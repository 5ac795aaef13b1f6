#pragma once
// The column header of a classic list view writes its captions in the system's button-text
// colour, whatever font colour its window gives the list: navy rows leave the header as every
// other header is. One rule for both list views of the layer.

class QHeaderView;

namespace Vcl {

// Gives the header the system's button-text colour for its captions in place of the one it
// would take from its list; the list calls it as it is made and whenever its colours change.
void KeepListHeaderText(QHeaderView& header);

} // namespace Vcl
