#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kovanta {

/// The one-byte Czech code pages: Windows Central European, DOS Latin 2, and the Kamenický brothers' code.
enum class CodePage { Windows1250 = 1250, Dos852 = 852, Kamenicky895 = 895 };

QString decode(QByteArrayView bytes, CodePage page);
/// A character that the page lacks becomes a question mark.
QByteArray encode(QStringView text, CodePage page);
bool canEncode(QChar character, CodePage page);
/// The page's byte for the character, if it has one.
std::optional<char> byteOf(char32_t character, CodePage page);

/// The order of the texts' Windows-1250 codes, character by character and a shorter text first, as a tag of machine
/// collation orders its keys: negative, zero or positive. A character that the page lacks comes after all that it has.
int codeCompare(QStringView left, QStringView right);
/// For each text, given in UTF-8, its place in that order; equal texts share one.
std::vector<qint64> codeRanks(const std::vector<QByteArrayView>& texts);

} // namespace kovanta
