/*
 * Builds the status-line text for a port that would not open. On Unix it reads the device's group
 * with stat and getgrgid to tell the user which group to join; elsewhere the group is always
 * empty.
 */
#include "portproblem.h"

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#endif

namespace PortProblem {

QString OwningGroup(const QString& device)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(device.toLocal8Bit().constData(), &st) != 0)
        return QString();
    if (const group* g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
#else
    Q_UNUSED(device);
#endif
    return QString();
}

QString Text(int com, const QString& device, const QString& reason, bool permissionDenied)
{
    QString why = reason.trimmed();
    // A reason that is empty or all spaces still yields a full sentence.
    if (why.isEmpty())
        why = QStringLiteral("unknown error");
    QString text = QStringLiteral("COM %1 (%2) cannot be opened: %3.").arg(com).arg(device, why);
    if (permissionDenied) {
        const QString group = OwningGroup(device);
        // When the group cannot be told or is root, the text names dialout as the usual group
        // instead.
        text += group.isEmpty() || group == QLatin1String("root")
            ? QStringLiteral(" Your user must be a member of the group that owns the device (usually dialout).")
            : QStringLiteral(" Your user must be a member of the group \"%1\" that owns the device.").arg(group);
    }
    return text;
}

} // namespace PortProblem
