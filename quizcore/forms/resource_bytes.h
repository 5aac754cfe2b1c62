#pragma once

#include <QByteArray>
#include <QString>

namespace forms {

// The bytes of a compiled-in resource, where they lie in the program when stored uncompressed (no copy);
// empty when there is no such resource.
QByteArray ResourceBytes(const QString& path);

} // namespace forms
