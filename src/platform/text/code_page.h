#pragma once

#include <QString>

#include <optional>

namespace kovanta {

/// The one-byte Czech code pages: Windows Central European, DOS Latin 2, and the Kamenický brothers' code.
enum class CodePage { Windows1250 = 1250, Dos852 = 852, Kamenicky895 = 895 };

QString decode(QByteArrayView bytes, CodePage page);
/// A character that the page lacks becomes a question mark.
QByteArray encode(QStringView text, CodePage page);
bool canEncode(QChar character, CodePage page);
/// The page's byte for the character, if it has one.
std::optional<char> byteOf(char32_t character, CodePage page);

} // namespace kovanta
