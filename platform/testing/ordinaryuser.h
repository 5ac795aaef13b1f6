#pragma once
// Root may write every file whatever its mode, and the build machines run the tests as root.
// A test of what a user may not write takes the rights of an ordinary user for the life of a
// TOrdinaryUser: under root the effective user becomes "nobody" (every thread of the process
// follows), otherwise nothing changes. What the test prepares for that user is handed to it
// first with GiveToOrdinaryUser, while the test still has root's rights.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <sys/types.h>
#include <unistd.h>

namespace Testing {

inline constexpr uid_t kOrdinaryUserId = 65534;

// The folder and everything in it belong to the ordinary user (under root only).
inline void GiveToOrdinaryUser(const QString& folder)
{
    if (::geteuid() != 0)
        return;
    (void)::lchown(QFile::encodeName(folder).constData(), kOrdinaryUserId, gid_t(-1));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        (void)::lchown(QFile::encodeName(it.next()).constData(), kOrdinaryUserId, gid_t(-1));
}

class TOrdinaryUser {
public:
    TOrdinaryUser() : FWasRoot(::geteuid() == 0 && ::seteuid(kOrdinaryUserId) == 0) {}
    ~TOrdinaryUser()
    {
        if (FWasRoot)
            (void)::seteuid(0);
    }
    TOrdinaryUser(const TOrdinaryUser&) = delete;
    TOrdinaryUser& operator=(const TOrdinaryUser&) = delete;
    // False when root could not give up its rights: the test cannot show a refusal then.
    bool Active() const { return FWasRoot || ::geteuid() != 0; }

private:
    bool FWasRoot;
};

} // namespace Testing
