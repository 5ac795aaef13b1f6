#pragma once
// Binds the real libglossa.so from the deliverables folder with the Polish texts qm embeds,
// so captions and server messages are checked word for word against the language files.
namespace Polishtexts {

// True when glossa is bound and the Polish shell is active.
bool Use();
// Forgets the program folder set for glossa.
void Release();

} // namespace Polishtexts
