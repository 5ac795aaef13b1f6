#pragma once
// Where the calculators keep the files they write (feecalc's parameter sets, the interest
// programs' rate tables): a private folder under the data root, never the program folder,
// which is read-only once installed.
#include <QString>

namespace Calcshell {

// The data root's "calculators" folder with a trailing "/", created with mode 0700 when
// missing.
QString CalcDataDirectory();

} // namespace Calcshell
