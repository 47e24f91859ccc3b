// The words for a serial device that cannot be opened, as the consoles show
// them on their status line.
#pragma once

#include <QString>

namespace PortProblem {

// "COM n (device) cannot be opened: reason." For want of permission it adds
// the group that owns the device (usually dialout), which the user must be in.
QString Text(int com, const QString& device, const QString& reason, bool permissionDenied);

// The group that owns a device, or "" when it cannot be told.
QString OwningGroup(const QString& device);

} // namespace PortProblem
