#include "forms/texts.h"

#include "core/cp1251.h"

namespace forms {

QString FromBase(const std::string& bytes) {
    const std::u16string text = core::Cp1251ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString ButtonCaption(const std::string& bytes) {
    return FromBase(bytes).replace('&', QStringLiteral("&&"));
}

} // namespace forms
