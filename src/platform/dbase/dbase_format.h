#pragma once

#include <QtGlobal>

// What the reader and the writer of dBase tables both know of the format.
namespace kovanta::dbase {

// The first byte of a table.
constexpr quint8 plainTable = 0x03;
constexpr quint8 extendedTable = 0x30;
constexpr quint8 extendedTableWithCounter = 0x31;
constexpr quint8 tableWithDbt = 0x83;
constexpr quint8 tableWithFpt = 0xF5;

constexpr int headerSize = 32;
constexpr int fieldDescriptionSize = 32;
constexpr int fieldNameSize = 11;
constexpr int memoHeaderSize = 512;

constexpr char autoIncrementFlag = 0x08;
constexpr char endOfHeader = 0x0D;
constexpr char endMark = 0x1A;
constexpr char deletedMark = '*';

} // namespace kovanta::dbase
