/*
 * Switches the effective user and group away from root after handing over a folder tree, and
 * switches back at the end. The real user stays root, which is what permits the way back.
 */
#include "unprivileged.h"

#include "platform/nativefile.h"

#include <QDirIterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

void HandOver(const QString& folder)
{
    (void)::chown(FileName::Encode(folder).constData(), kNobody, kNobody);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // lchown changes a symbolic link itself, not a target that may lie outside the folder.
    while (it.hasNext())
        (void)::lchown(FileName::Encode(it.next()).constData(), kNobody, kNobody);
}

}

Unprivileged::Unprivileged(const QString& folder)
{
    if (::geteuid() != 0)
        return;
    HandOver(folder);
    // The group goes first: once the user is no longer root, it could not be changed. The
    // destructor therefore restores the user first.
    m_bSwitched = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
}

Unprivileged::~Unprivileged()
{
    if (m_bSwitched) {
        (void)::seteuid(0);
        (void)::setegid(0);
    }
}

bool SetMode(const QString& path, unsigned mode)
{
    return ::chmod(FileName::Encode(path).constData(), mode_t(mode)) == 0;
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

bool GiveToNobody(const QString& path)
{
    return ::chown(FileName::Encode(path).constData(), kNobody, kNobody) == 0;
}
