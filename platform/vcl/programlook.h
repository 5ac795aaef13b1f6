#pragma once
// What every program of the suite gives the toolkit once its application object exists: the
// toolkit's own texts in Polish, so standard buttons and the file and print dialogs speak
// the language of the program's texts, and the program's icon on every one of its windows.
#include "platform/vcl/vclexport.h"

#include <QByteArray>

class QTranslator;

namespace Vcl {

// Installs the toolkit's Polish translation from the toolkit's own translations folder,
// whatever the user's locale (the programs speak Polish only). The translator belongs to the
// application; null, with the toolkit's English texts left in force, when the translation is
// not installed.
VCL_EXPORT QTranslator* LoadToolkitTranslation();

// The picture (PNG bytes) becomes the icon of the program's windows: main windows, MDI
// children and dialogs alike, since none carries an icon of its own.
VCL_EXPORT void SetProgramIcon(const QByteArray& picture);

} // namespace Vcl
