#pragma once

#include <QString>

namespace kovanta {

/// The one-byte Czech code pages: Windows Central European, DOS Latin 2, and the Kamenický brothers' code.
enum class CodePage { Windows1250 = 1250, Dos852 = 852, Kamenicky895 = 895 };

QString decode(QByteArrayView bytes, CodePage page);
/// A character that the page lacks becomes a question mark.
QByteArray encode(QStringView text, CodePage page);
bool canEncode(QChar character, CodePage page);

} // namespace kovanta
