// The scanner's identity as the replies to "SI" carry it: the fields the
// start-up and the BC245XLT tick cut from a reply, and what a whole identity
// of a BC245XLT looks like. No windows here, so the fuzz target reads it alone.
#pragma once

#include <QString>
#include <optional>

namespace IdentityReply {

struct Fields {
    QString modelName;
    QString serialNumber;
    // The firmware digits divided by 100 in their shortest decimal form;
    // none when positions 24-26 hold no number.
    std::optional<QString> firmwareVersion;
};

// As the start-up detection cuts it: model 3-10, serial number 12-21.
Fields AtStartup(const QString& reply);
// As the BC245XLT polling tick cuts it: model 3-11, serial number 13-22.
Fields OnTick(const QString& reply);

// A well-formed BC245XLT identity: "SI ", the model field (positions 4-11),
// a comma, the serial number (13-22), a comma and three firmware digits
// (24-26), nothing more, all printable. Random bytes, a flood or the tail
// of a cut-off reply are none.
bool IsBc245Identity(const QString& reply);

} // namespace IdentityReply
