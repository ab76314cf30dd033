#pragma once

#include <QString>

namespace kovanta {

/// Who must have signed a program.
struct Publisher
{
    QString fingerprint; ///< the SHA-256 of his certificate, in hexadecimal; colons may part the bytes
    QString authorities; ///< a PEM file of the authorities to trust; empty for the system's
};

/// Whether the program is unchanged since the publisher signed it. False also when that cannot be found out.
bool isSignedBy(const QString& program, const Publisher& publisher);

} // namespace kovanta
